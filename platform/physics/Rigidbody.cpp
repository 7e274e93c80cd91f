/*
 * Forwards a body's calls either to the PhysicsWorld or to its own transform. Velocities and
 * forces go to the world at once, with this body as the key, while pose reads and moves touch only
 * the transform, which the world picks up when it steps. Enabling registers the body there;
 * disabling or destroying takes it out.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // Tolerates a world or PhysicsWorld that is already gone, so teardown order does not matter
    // here.
    if (proxy)
        if (World* w = World::TryCurrent())
            if (auto* pw = w->Find<PhysicsWorld>()) pw->Remove(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Add(this); }
void Rigidbody::OnDisable() {
    if (World* w = World::TryCurrent())
        if (auto* pw = w->Find<PhysicsWorld>()) pw->Remove(this);
}

Vector3 Rigidbody::Velocity() const { return PhysicsWorld::Instance().Velocity(this); }
void Rigidbody::SetVelocity(const Vector3& v) { PhysicsWorld::Instance().SetVelocity(this, v); }
Vector3 Rigidbody::AngularVelocity() const { return PhysicsWorld::Instance().AngularVelocity(this); }
void Rigidbody::SetAngularVelocity(const Vector3& w) { PhysicsWorld::Instance().SetAngularVelocity(this, w); }
Vector3 Rigidbody::Position() const { return transform()->Position(); }
Quaternion Rigidbody::Rotation() const { return transform()->Rotation(); }
void Rigidbody::MovePosition(const Vector3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform()->SetRotation(q); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    PhysicsWorld::Instance().ApplyForce(this, force, nullptr, false, static_cast<int>(mode));
}
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    PhysicsWorld::Instance().ApplyForce(this, force, &position, false, static_cast<int>(mode));
}
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    PhysicsWorld::Instance().ApplyForce(this, torque, nullptr, true, static_cast<int>(mode));
}
void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // A positive modifier lowers the centre, which tilts the push upwards; distance and falloff
    // are measured from this lowered point too.
    const Vector3 centre = position - Vector3(0.0f, upwardsModifier, 0.0f);
    const Vector3 d = Position() - centre;
    const float dist = Vec3::Magnitude(d);
    if (radius > 0.0f && dist > radius) return;
    // Linear falloff: force 100, radius 10 and distance 4 give 60. A radius of zero or less means
    // full force at every distance.
    const float falloff = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
    const Vector3 dir = dist > 1e-5f ? d / dist : Vec3::up;
    AddForce(dir * force * falloff, mode);
}

}  // namespace engine
