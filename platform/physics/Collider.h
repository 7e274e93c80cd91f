#pragma once
// Base of every collider. Its shape fields are read at the next physics step (or query), so they
// may be set any time after AddComponent. Disabling the component, deactivating its object or
// destroying it takes it out of the world; see docs/physics.md for what that does to triggers.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
public:
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh, Controller };

    ~Collider() override;

    bool isTrigger = false;
    Vector3 center{0.0f};  // in the object's local space

    Kind GetKind() const { return kind; }
    // The body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds as the physics world last saw them (synced on demand).
    void GetBounds(Vector3& min, Vector3& max) const;
    // The point of this collider closest to p (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Kind k) : kind(k) {}

private:
    friend class PhysicsWorld;
    Kind kind;
    bool recordReserved = false;
    ColliderProxy* proxy = nullptr;
};

}  // namespace engine
