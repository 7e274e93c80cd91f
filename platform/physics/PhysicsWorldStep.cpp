// One physics step: sync, simulate exactly dt, write dynamic bodies back, collect the step's
// contacts, and only then deliver their events, so that nothing is ever called from inside Bullet.
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void PhysicsWorld::OnPhysicsStep(float dt) {
    Impl& m = *impl;
    if (dt <= 0.0f) return;
    if (m.world.getGravity() != ToBt(Physics::gravity)) m.world.setGravity(ToBt(Physics::gravity));
    m.Sync();
    m.KeepPreStepVelocities(dt);
    m.world.stepSimulation(dt, 0, dt);
    m.WriteBackBodies();
    m.ReserveStepLists();
    m.CollectTouching();
    m.CollectPassedTriggers();
    m.MakeStepEvents();
    m.KeepPoses();
    m.DeliverStepEvents();
    m.ClearStepLists();
}

// Velocities before the step: the impact speed of a collision that happens during it.
void PhysicsWorld::Impl::KeepPreStepVelocities(float dt) {
    for (auto& cp : colliders) {
        ColliderProxy& p = *cp;
        if (!p.inWorld) continue;
        if (p.body && !p.body->kinematic) p.preVelocity = FromBt(p.body->body->getLinearVelocity());
        else if (p.mover) p.preVelocity = FromBt(p.object->getWorldTransform().getOrigin() - p.prevPose.getOrigin()) / dt;
        else p.preVelocity = Vector3(0.0f);
    }
}

void PhysicsWorld::Impl::WriteBackBodies() {
    for (auto& bp : bodies) {
        BodyProxy& b = *bp;
        if (!b.body || b.kinematic || !b.shapeOwner || !b.shapeOwner->inWorld) continue;
        const btTransform& w = b.body->getWorldTransform();
        Transform* t = b.rb->transform();
        const Quaternion r = FromBt(w.getRotation());
        const Vector3 pos = FromBt(w.getOrigin()) - r * (b.shapeOwner->collider->center * t->LossyScale());
        t->SetPositionAndRotation(pos, r);
        b.writtenVersion = t->Version();
        b.shapeOwner->transformVersion = b.writtenVersion;
    }
}

void PhysicsWorld::Impl::ReserveStepLists() {
    // Pairs touching at once seldom outnumber the colliders: lists with room for that many let a
    // busy step allocate nothing. They grow only when colliders are added, at load and purchases.
    const std::size_t room = colliders.size();
    ReserveFor(stepNow, room), ReserveFor(touching, room), ReserveFor(stepFound, room), ReserveFor(stepEvents, room);
    ReserveFor(stepPassed, room);
    stepNow.clear();
    stepEvents.clear();
    stepFound.clear();
}

// Where each object stood at the end of this step, for the next step's sweeps and speeds.
void PhysicsWorld::Impl::KeepPoses() {
    for (auto& cp : colliders)
        if (cp->inWorld) cp->prevPose = cp->object->getWorldTransform();
}

// No colliders are held past the step.
void PhysicsWorld::Impl::ClearStepLists() {
    stepNow.clear(), stepEvents.clear(), stepFound.clear(), stepPassed.clear();
}

}  // namespace engine
