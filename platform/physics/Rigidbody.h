#pragma once
// A simulated body. Its shape is the first enabled collider on the same object; further colliders
// on the object follow the transform. Tunables are read each physics step; velocities and forces
// act at once. A kinematic body follows its transform; a dynamic one writes its pose back to it,
// and is teleported when its owner moves the transform directly.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

struct BodyProxy;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64;
inline constexpr int FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Against what it touches (the two sides' frictions multiply): 0 slides along a wall it is
    // pushed into at a slant instead of sticking to it.
    float friction = 0.6f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    int constraints = RigidbodyConstraints::None;

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Moves a kinematic body at the next step (a dynamic one is teleported).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    bool IsSleeping() const { return false; }  // bodies never sleep: contacts stay exact
    void WakeUp() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    BodyProxy* proxy = nullptr;
    // Kept for a body that has no collider yet (or is disabled).
    Vector3 pendingVelocity{0.0f}, pendingAngular{0.0f};
};

}  // namespace engine
