// The Bullet objects behind the components, for the room's own feature files (BulletAccess.h).
#include "platform/physics/BulletAccess.h"

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Maps a PhysicsWorld or Rigidbody to the Bullet object behind it through the nested struct, and a
// Bullet object back to its collider through the proxy in its user pointer.
struct PhysicsWorld::BulletAccess {
    static btDiscreteDynamicsWorld& World(PhysicsWorld& w) { return w.impl->world; }
    static btRigidBody* Body(const Rigidbody& b) { return b.proxy ? b.proxy->body.get() : nullptr; }
};

namespace bullet {

btDiscreteDynamicsWorld& WorldOf(PhysicsWorld& world) { return PhysicsWorld::BulletAccess::World(world); }

btRigidBody* BodyOf(const Rigidbody& body) { return PhysicsWorld::BulletAccess::Body(body); }

Collider* ColliderOf(const btCollisionObject* object) {
    const ColliderProxy* p = PhysicsWorld::Impl::ProxyOf(object);
    return p ? p->collider : nullptr;
}

// True when a body on the given layer is not stopped by object: one without a proxy counts only if
// it is the body itself, and a collider that moves with the body does not block it.
bool PassesThrough(const btCollisionObject* object, const btRigidBody* body, int layer) {
    const ColliderProxy* p = PhysicsWorld::Impl::ProxyOf(object);
    if (!p) return object == body;
    if (p->trigger || !p->detect || LayersIgnore(layer, p->layer)) return true;
    if (p->body && p->body->body.get() == body) return true;
    return p->attached && p->attached->body.get() == body;
}

}  // namespace bullet
}  // namespace engine
