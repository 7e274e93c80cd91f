// Rigid bodies: making Bullet's body for a Rigidbody, its tunables, and the state its accessors read.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Builds Bullet's rigid body for a collider that is a body's shape, then keeps it in line with the
// fields of its Rigidbody. BuildBody needs p.shape to exist and marks the drag and constraint
// copies in BodyProxy as stale, so ApplyBodyTunables must run after it to set them on the new
// body. The velocity accessors use that body when there is one and otherwise the pending values,
// which BuildBody reads as the start velocity.
void PhysicsWorld::Impl::BuildBody(ColliderProxy& p, const btTransform& pose, int flags) {
    BodyProxy& b = *p.body;
    Rigidbody& rb = *b.rb;
    b.kinematic = rb.isKinematic || IsTriangleMesh(p);
    if (IsTriangleMesh(p) && !rb.isKinematic)
        Log::Warning("[Physics] a non-convex mesh cannot be simulated; \"" + rb.Name() + "\" moves as kinematic");
    b.mass = rb.mass;
    b.detect = rb.detectCollisions;
    // Bullet takes zero mass to mean a body that forces cannot move, so kinematic bodies get it
    // and others at least 1e-4: an rb.mass of 0 becomes 0.0001 and the body stays dynamic.
    const float mass = b.kinematic ? 0.0f : std::max(1e-4f, rb.mass);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) p.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p.shape.get(), inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = std::max(0.0f, rb.friction);
    b.body = std::make_unique<btRigidBody>(info);
    // Without this flag, adding a dynamic body to the world would replace its own gravity with the
    // world's.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!rb.detectCollisions) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(b.body->getCollisionFlags() | flags);
    b.body->setLinearVelocity(ToBt(rb.pendingVelocity));
    b.body->setAngularVelocity(ToBt(rb.pendingAngular));
    // Fast bodies must not tunnel through thin walls.
    btVector3 c;
    btScalar radius = 0;
    p.shape->getBoundingSphere(c, radius);
    // With a bounding radius of 0.5, moving more than 0.25 in a step turns on a sweep with a
    // sphere of radius 0.2.
    b.body->setCcdMotionThreshold(radius * 0.5f);
    b.body->setCcdSweptSphereRadius(radius * 0.4f);
    b.constraints = -1;  // reapplied by ApplyBodyTunables
    b.drag = b.angularDrag = -1.0f;
    b.writtenVersion = p.collider->transform()->Version();
    p.dynamic = !b.kinematic;
    p.object = b.body.get();
}

void PhysicsWorld::Impl::ApplyBodyTunables(BodyProxy& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody* body = b.body.get();
    if (!body) return;
    // With drag 1, d is 1 - 1/e, about 0.632, so a second leaves about 0.368 of the speed whatever
    // the step length.
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        // Bullet scales velocity by (1 - d)^dt; this d matches an exponential drag of that rate.
        body->setDamping(1.0f - std::exp(-std::max(0.0f, rb.drag)), 1.0f - std::exp(-std::max(0.0f, rb.angularDrag)));
    }
    if (rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        const int c = rb.constraints;
        using namespace RigidbodyConstraints;
        body->setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                                        (c & FreezePositionZ) ? 0 : 1));
        body->setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                                         (c & FreezeRotationZ) ? 0 : 1));
    }
    if (const btScalar f = std::max(0.0f, rb.friction); body->getFriction() != f) body->setFriction(f);
    // Worked out anew on each call, so a change to the global Physics::gravity reaches the body
    // too.
    const Vector3 g = rb.useGravity && !b.kinematic ? Physics::gravity : Vector3(0.0f);
    if (g != b.gravity || rb.useGravity != b.useGravity) {
        b.gravity = g;
        b.useGravity = rb.useGravity;
        body->setGravity(ToBt(g));
    }
}

namespace {

// A velocity is the body's while it is in the world, else the one it will start with.
Vector3 VelocityOf(const BodyProxy* p, const btVector3& (btRigidBody::*get)() const, const Vector3& pending) {
    if (p && p->body) return FromBt((p->body.get()->*get)());
    return pending;
}

void SetVelocityOf(BodyProxy* p, void (btRigidBody::*set)(const btVector3&), Vector3& pending, const Vector3& v) {
    // Stored with or without a body, as a body built later starts from it.
    pending = v;
    if (p && p->body) (p->body.get()->*set)(ToBt(v));
}

// The part of a velocity a body's constraints let it have: a frozen axis takes none, as a set
// velocity would otherwise move the body along it (Bullet's factors hold only forces and impulses).
Vector3 Unfrozen(const Vector3& v, int constraints, int freezeX, int freezeY, int freezeZ) {
    return {(constraints & freezeX) ? 0.0f : v.x, (constraints & freezeY) ? 0.0f : v.y, (constraints & freezeZ) ? 0.0f : v.z};
}

}  // namespace

Vector3 PhysicsWorld::Velocity(const Rigidbody* b) const {
    return VelocityOf(b->proxy, &btRigidBody::getLinearVelocity, b->pendingVelocity);
}

// With FreezePositionY set, (3, 2, 1) is stored and applied as (3, 0, 1).
void PhysicsWorld::SetVelocity(Rigidbody* b, const Vector3& v) {
    using namespace RigidbodyConstraints;
    SetVelocityOf(b->proxy, &btRigidBody::setLinearVelocity, b->pendingVelocity,
                  Unfrozen(v, b->constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody* b) const {
    return VelocityOf(b->proxy, &btRigidBody::getAngularVelocity, b->pendingAngular);
}

void PhysicsWorld::SetAngularVelocity(Rigidbody* b, const Vector3& w) {
    using namespace RigidbodyConstraints;
    SetVelocityOf(b->proxy, &btRigidBody::setAngularVelocity, b->pendingAngular,
                  Unfrozen(w, b->constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
}

void PhysicsWorld::ApplyForce(Rigidbody* b, const Vector3& f, const Vector3* at, bool torque, int mode) {
    impl->SyncForQuery();
    // The proxy is read only after the sync, which can change it; without a body, or with a
    // kinematic one, the force is dropped.
    if (!b->proxy || !b->proxy->body || b->proxy->kinematic) return;
    btRigidBody* body = b->proxy->body.get();
    const float mass = body->getInvMass() > 0 ? 1.0f / body->getInvMass() : 0.0f;
    const auto m = static_cast<ForceMode>(mode);
    btVector3 v = ToBt(f);
    // Bullet divides by mass, so these modes multiply by it first: a VelocityChange of 3 at the
    // centre of a body of mass 2 is an impulse of 6 and adds 3 to its velocity.
    if (m == ForceMode::Acceleration || m == ForceMode::VelocityChange) v *= mass;
    const bool impulse = m == ForceMode::Impulse || m == ForceMode::VelocityChange;
    if (torque) {
        if (impulse) body->applyTorqueImpulse(v);
        else body->applyTorque(v);
        return;
    }
    const btVector3 rel = at ? ToBt(*at) - body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    // An impulse changes the velocity at once, while a force is summed and acts in the next step.
    if (impulse) body->applyImpulse(v, rel);
    else body->applyForce(v, rel);
}

}  // namespace engine
