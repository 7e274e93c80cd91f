/*
 * Ties a collider's life to the physics world: waking reserves a record, enabling and disabling
 * add and remove it, and destruction undoes whatever is left; the spatial questions are passed on
 * to the world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace engine {

Collider::~Collider() {
    World* w = World::TryCurrent();
    auto* pw = w ? w->Find<PhysicsWorld>() : nullptr;
    if (!pw) return;
    // Normally OnDisable has taken it out already; this covers a world torn down mid-frame.
    if (proxy) pw->Remove(this);
    // Remove comes first, since it puts the record among the spares that ReleaseRecord may then
    // drop.
    if (recordReserved) pw->ReleaseRecord();
}

void Collider::Awake() {
    PhysicsWorld::Instance().ReserveRecord();
    recordReserved = true;
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr; }

void Collider::GetBounds(Vector3& min, Vector3& max) const { PhysicsWorld::Instance().ColliderBounds(this, min, max); }

Vector3 Collider::ClosestPoint(const Vector3& p) const { return PhysicsWorld::Instance().ClosestPoint(this, p); }

void Collider::OnEnable() { PhysicsWorld::Instance().Add(this); }

void Collider::OnDisable() {
    if (World* w = World::TryCurrent())
        if (auto* pw = w->Find<PhysicsWorld>()) pw->Remove(this);
}

void MeshCollider::SetMesh(std::vector<Vector3> v, std::vector<std::uint32_t> t) {
    vertices = std::move(v);
    triangles = std::move(t);
    // The new version number is what tells Sync to rebuild the shape.
    ++meshVersion;
}

}  // namespace engine
