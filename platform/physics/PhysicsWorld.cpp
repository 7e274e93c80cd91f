// The world itself: its Bullet objects, the records of the colliders and bodies that registered,
// and which pairs may exist at all. Syncing, the step, queries and the mover have files of their own.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace engine {

// Ties registered colliders and bodies to their Bullet objects through records that the components
// point back to. Adding a component only files a record and marks the structure dirty; no Bullet
// object is made at that point. Removing one takes its Bullet object out of the world first, then
// blanks the record and keeps it as a spare. A non-null proxy means registered, which makes a
// repeated add or remove do nothing. Bullet asks the Impl, through its overlap filter, which pairs
// may form.
PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    world.setGravity(ToBt(Physics::gravity));
}

bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // An object without a collider record has no layer rules to consult, so its pairs are let
    // through.
    if (!a || !b) return true;
    return PairWanted(*a, *b);
}

BodyProxy* PhysicsWorld::Impl::Find(const Rigidbody* b) const {
    for (auto& p : bodies)
        if (p->rb == b) return p.get();
    return nullptr;
}

void PhysicsWorld::Impl::Unlink(ColliderProxy& p) {
    // Lets callers unlink without checking first, even after the object pointer has been cleared.
    if (!p.inWorld || !p.object) return;
    if (p.body)
        world.removeRigidBody(p.body->body.get());
    else
        world.removeCollisionObject(p.object);
    p.inWorld = false;
}

void PhysicsWorld::Impl::Link(ColliderProxy& p) {
    if (!p.object) return;
    // Group 1 against a mask of all bits passes Bullet's own group test, leaving the choice of
    // pairs to needBroadphaseCollision.
    if (p.body)
        world.addRigidBody(p.body->body.get(), 1, -1);
    else
        world.addCollisionObject(p.object, 1, -1);
    p.inWorld = true;
}

void PhysicsWorld::Impl::ReleaseBody(BodyProxy& b) {
    if (b.shapeOwner) {
        ColliderProxy& owner = *b.shapeOwner;
        // Unlink reads the owner's body and object, so it must run before they are cleared, and
        // the Bullet body may be destroyed only once it has left the world.
        Unlink(owner);
        owner.body = nullptr;
        owner.object = nullptr;
        owner.needsRebuild = true;
        b.shapeOwner = nullptr;
    }
    b.body.reset();
}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) { order = 0; }

PhysicsWorld::~PhysicsWorld() {
    // Colliders go first because unlinking one may need its body's Bullet object. Clearing the
    // proxies keeps components that outlive this world from holding freed records.
    for (auto& p : impl->colliders) {
        impl->Unlink(*p);
        p->collider->proxy = nullptr;
    }
    for (auto& b : impl->bodies) {
        b->rb->proxy = nullptr;
        b->body.reset();
    }
}

PhysicsWorld& PhysicsWorld::Instance() { return World::Current().Get<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider* c) {
    if (c->proxy) return;
    std::unique_ptr<ColliderProxy> p = TakeSpare(impl->spareColliders);
    // Room for every record made so far, so that enabling colliders whose records are spares
    // never grows the list.
    ReserveFor(impl->colliders, impl->colliders.size() + impl->spareColliders.size() + 1);
    p->collider = c;
    // Colliders and bodies draw from one counter, so a reused record still gets a fresh key.
    p->key = impl->nextKey++;
    c->proxy = p.get();
    impl->colliders.push_back(std::move(p));
    impl->structureDirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
    ColliderProxy* p = c->proxy;
    if (!p) return;
    const std::uint32_t key = p->key;
    if (p->body) impl->ReleaseBody(*p->body);
    // Does nothing if ReleaseBody has just unlinked this record and cleared its object.
    impl->Unlink(*p);
    c->proxy = nullptr;
    auto it = std::find_if(impl->colliders.begin(), impl->colliders.end(), [&](auto& u) { return u.get() == p; });
    // Ownership moves out first, since erasing the entry would otherwise destroy the record that p
    // points to.
    std::unique_ptr<ColliderProxy> owned = std::move(*it);
    impl->colliders.erase(it);
    impl->structureDirty = true;
    // The record is still held, so the other sides hear of it while this collider exists.
    impl->EndPairsOf(key, c);
    *owned = ColliderProxy{};
    impl->spareColliders.push_back(std::move(owned));
}

void PhysicsWorld::ReserveRecord() {
    ++impl->reservedRecords;
    const std::size_t have = impl->colliders.size() + impl->spareColliders.size();
    // Live and spare records both count: with two in existence, a third reservation makes one
    // more, while a fourth record already there would make this a no-op.
    if (have < impl->reservedRecords) {
        impl->spareColliders.push_back(std::make_unique<ColliderProxy>());
        ReserveFor(impl->colliders, have + 1);
    }
}

void PhysicsWorld::ReleaseRecord() {
    if (impl->reservedRecords > 0) --impl->reservedRecords;
    // Frees a surplus spare and never a live record: with four live, one spare and reservations
    // falling from five to four, the spare goes.
    if (!impl->spareColliders.empty() &&
        impl->colliders.size() + impl->spareColliders.size() > impl->reservedRecords)
        impl->spareColliders.pop_back();
}

void PhysicsWorld::Add(Rigidbody* b) {
    if (b->proxy) return;
    std::unique_ptr<BodyProxy> p = TakeSpare(impl->spareBodies);
    ReserveFor(impl->bodies, impl->bodies.size() + impl->spareBodies.size() + 1);
    p->rb = b;
    p->key = impl->nextKey++;
    b->proxy = p.get();
    impl->bodies.push_back(std::move(p));
    impl->structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    BodyProxy* p = b->proxy;
    if (!p) return;
    if (p->body) {
        // Saved before the Bullet body is destroyed, so the motion is kept on the component.
        b->pendingVelocity = FromBt(p->body->getLinearVelocity());
        b->pendingAngular = FromBt(p->body->getAngularVelocity());
    }
    impl->ReleaseBody(*p);
    // Each collider that refers to this body must let go before the record is blanked and handed
    // to another body.
    for (auto& c : impl->colliders)
        if (c->attached == p) {
            c->attached = nullptr;
            c->needsRebuild = true;
        }
    b->proxy = nullptr;
    auto it = std::find_if(impl->bodies.begin(), impl->bodies.end(), [&](auto& u) { return u.get() == p; });
    std::unique_ptr<BodyProxy> owned = std::move(*it);
    impl->bodies.erase(it);
    *owned = BodyProxy{};
    impl->spareBodies.push_back(std::move(owned));
    impl->structureDirty = true;
}

void PhysicsWorld::Sync() { impl->Sync(); }

void PhysicsWorld::MatrixChanged() { impl->everythingDirty = true; }

std::size_t PhysicsWorld::TouchingPairCount() const { return impl->touching.size(); }

}  // namespace engine
