/*
 * Stores one local pose with raw links to parent and children, and offers both local and world
 * views of it. Local setters write the fields and bump the version; world getters compose up the
 * chain, and world setters convert back to local values. GameObject and World are friends and edit
 * the links directly.
 */
#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include <string_view>
#include <algorithm>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner(owner) {}
    // Parents, children and the scene's lists point at this object by address, so it must not be
    // copied.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p) { localPosition = p; Touch(); }
    Quaternion LocalRotation() const { return localRotation; }
    // Renormalizes each time, so that rounding from many small turns does not build up into a
    // rotation that also scales.
    void SetLocalRotation(const Quaternion& q) { localRotation = glm::normalize(q); Touch(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s) { localScale = s; Touch(); }
    // One rotation has several Euler triples, so the angles read back can differ from those that
    // were set.
    Vector3 LocalEulerAngles() const { return Quat::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Quat::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vec3::forward; }
    Vector3 Right() const { return Rotation() * Vec3::right; }
    Vector3 Up() const { return Rotation() * Vec3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f)); }

    Matrix4x4 LocalToWorldMatrix() const;
    // Rebuilds and inverts the whole chain's matrix on each call; keep the result when converting
    // many points. Needs a nonzero scale on every axis up the chain, as a flattened axis has no
    // inverse.
    Matrix4x4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Applies rotation only, so length is kept. Under a scale of 2, a unit vector stays at length
    // 1 here but comes out of TransformVector at length 2.
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
    // The 0 in w drops the translation, as fits an offset rather than a point.
    Vector3 TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }

    enum class Space { Self, World };
    void Translate(const Vector3& d, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = Vec3::up);
    void LookAt(const Transform& target, const Vector3& up = Vec3::up) { LookAt(target.Position(), up); }

    Transform* Parent() const { return parent; }
    // Keeps the world pose by default, as the scene editor does.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    // This is the live list: reparenting or reordering a child while iterating over it invalidates
    // the iteration.
    const std::vector<Transform*>& Children() const { return children; }
    // Room for this many children, for an object that takes others on and off while it plays.
    void ReserveChildren(int count) { children.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    // Finds a descendant by a "/"-separated path of names.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Bumped on every change of this transform or an ancestor's; lets caches see motion.
    std::uint32_t Version() const;

private:
    friend class GameObject;
    friend class World;
    void Touch() { ++version; }
    // Not owned; the World holds the objects.
    GameObject* owner;
    // Null for a root, whose siblings are then the scene's root list.
    Transform* parent = nullptr;
    // Not owned. The order here is the sibling order.
    std::vector<Transform*> children;
    Vector3 localPosition{0.0f};
    // Identity; w comes first.
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1.0f};
    std::uint32_t version = 0;
};

}  // namespace engine
