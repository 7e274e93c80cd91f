/*
 * Pairs each optional value with an apply flag, and each setter fills the value and raises its
 * flag together. Writing a value directly leaves the flag down. Setters return the record itself,
 * so a request can be built in one chained expression.
 */
#pragma once
// How a pool request sets up the copy it hands out: whether to activate it, how "in use" is judged,
// and optional parent, positions, rotations and scale, applied in that order.
#include "platform/core/Math.h"

namespace engine {
class Transform;
}

namespace Tarvel {

struct PooledObjectSettings {
    bool activate = true;
    // A copy whose own flag is on under an inactive parent is in use by its own flag, but free by
    // hierarchy activity.
    bool useActiveOnHierarchy = false;  // judge "in use" by hierarchy activity instead of the own flag

    // A separate flag is needed because null is itself a value that can be asked for:
    // SetParrent(nullptr) still raises it.
    bool applyParrent = false;
    engine::Transform* parrent = nullptr;
    // Zero is a valid position, so the value alone could not show whether one was requested.
    bool applyPosition = false;
    engine::Vector3 position{0.0f};
    bool applyLocalPosition = false;
    engine::Vector3 localPosition{0.0f};
    bool applyEulerRotation = false;
    engine::Vector3 eulerRotation{0.0f};
    bool applyLocalEulerRotation = false;
    engine::Vector3 localEulerRotation{0.0f};
    bool applyRotation = false;
    engine::Quaternion rotation{1, 0, 0, 0};
    bool applyLocalRotation = false;
    engine::Quaternion localRotation{1, 0, 0, 0};
    bool applyLocalScale = false;
    engine::Vector3 localScale{1.0f};

    PooledObjectSettings() = default;
    PooledObjectSettings(bool activate, bool useActiveOnHierarchy)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    PooledObjectSettings& SetParrent(engine::Transform* value) {
        parrent = value;
        applyParrent = true;
        return *this;
    }
    // Returns a reference, not a copy: chained on a temporary, it is valid only until the end of
    // the full expression.
    PooledObjectSettings& SetPosition(const engine::Vector3& value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(const engine::Vector3& value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    PooledObjectSettings& SetEulerRotation(const engine::Vector3& value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalEulerRotation(const engine::Vector3& value) {
        localEulerRotation = value;
        applyLocalEulerRotation = true;
        return *this;
    }
    // Does not lower the Euler flags, so a record can carry several rotations at once.
    PooledObjectSettings& SetRotation(const engine::Quaternion& value) {
        rotation = value;
        applyRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalRotation(const engine::Quaternion& value) {
        localRotation = value;
        applyLocalRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(const engine::Vector3& value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
};

}  // namespace Tarvel
