// Scene queries: rays, sphere casts, sphere overlaps, and a collider's bounds and closest point.
// Each syncs first, so it sees the transforms as they are now.
#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int mask, bool hitTriggers,
                           RaycastHit* hit, std::vector<RaycastHit>* all) {
    impl->SyncForQuery();
    const Vector3 d = Vec3::Normalize(dir);
    if (d == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    const float len = std::min(maxDistance, 1.0e5f);
    const btVector3 from = ToBt(origin), to = ToBt(origin + d * len);
    if (all) {
        Filtered<btCollisionWorld::AllHitsRayResultCallback> cb{from, to};
        cb.impl = impl.get(), cb.mask = mask, cb.hitTriggers = hitTriggers;
        impl->world.rayTest(from, to, cb);
        for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
            RaycastHit h;
            h.collider = impl->ColliderOf(cb.m_collisionObjects[i]);
            h.point = FromBt(cb.m_hitPointWorld[i]);
            h.normal = FromBt(cb.m_hitNormalWorld[i]);
            h.distance = cb.m_hitFractions[i] * len;
            all->push_back(h);
        }
        std::sort(all->begin(), all->end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
        return !all->empty();
    }
    Filtered<btCollisionWorld::ClosestRayResultCallback> cb{from, to};
    cb.impl = impl.get(), cb.mask = mask, cb.hitTriggers = hitTriggers;
    impl->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->collider = impl->ColliderOf(cb.m_collisionObject);
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = Vec3::Normalize(FromBt(cb.m_hitNormalWorld));
        hit->distance = cb.m_closestHitFraction * len;
    }
    return true;
}

namespace {

// The normal of a box where a sphere whose centre is at `centre` touches it: from the box's point
// nearest the centre back to the centre, which is the face's own normal on a face and the way back
// to the sphere on an edge or corner; `fallback` for shapes other than boxes.
Vector3 BoxContactNormal(const btCollisionObject* object, const btVector3& centre, const Vector3& fallback) {
    const auto* box = dynamic_cast<const btBoxShape*>(object->getCollisionShape());
    if (!box) {
        return fallback;
    }
    const btTransform& pose = object->getWorldTransform();
    const btVector3 local = pose.invXform(centre);
    const btVector3 half = box->getHalfExtentsWithMargin();
    btVector3 nearest = local;
    nearest.setMax(-half);
    nearest.setMin(half);
    const btVector3 out = local - nearest;
    if (out.length2() < 1e-12f) {
        return fallback;  // the centre is inside: no better answer than the cast's
    }
    return Vec3::Normalize(FromBt(pose.getBasis() * out));
}

struct ClosestSweep : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
    ClosestSweep(const btVector3& a, const btVector3& b) : Filtered(a, b) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;  // touching at the start: not a hit
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

struct OverlapCollector : Filtered<btCollisionWorld::ContactResultCallback> {
    std::vector<ColliderProxy*> hits;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0.0f) return 0;
        for (const auto* w : {a, b})
            if (auto* p = PhysicsWorld::Impl::ProxyOf(w->getCollisionObject())) hits.push_back(p);
        return 0;
    }
};

// The point of the target nearest a tiny probe sphere, and whether the probe is inside it.
struct NearestOnTarget : btCollisionWorld::ContactResultCallback {
    bool inside = false, any = false;
    btVector3 onShape{0, 0, 0};
    const btCollisionObject* target = nullptr;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        any = true;
        inside = cp.getDistance() < 0;
        onShape = a->getCollisionObject() == target ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB();
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance, int mask,
                              bool hitTriggers, RaycastHit& hit) {
    impl->SyncForQuery();
    const Vector3 d = Vec3::Normalize(dir);
    if (d == Vector3(0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    const float len = std::min(maxDistance, 1.0e5f);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * len));
    ClosestSweep cb(from.getOrigin(), to.getOrigin());
    cb.impl = impl.get(), cb.mask = mask, cb.hitTriggers = hitTriggers;
    impl->world.convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.hasHit()) return false;
    hit.collider = impl->ColliderOf(cb.m_hitCollisionObject);
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.distance = cb.m_closestHitFraction * len;
    // The cast's normal is only roughly right (a few degrees off on a flat face, enough for a walker
    // to think it stands on a slope); on a box, where the contact lies gives it exactly.
    const btVector3 centre = from.getOrigin().lerp(to.getOrigin(), cb.m_closestHitFraction);
    const Vector3 rough = Vec3::Normalize(FromBt(cb.m_hitNormalWorld));
    hit.normal = AgainstSweep(BoxContactNormal(cb.m_hitCollisionObject, centre, rough), d);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& pos, float radius, int mask, bool hitTriggers) {
    impl->SyncForQuery();
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
    OverlapCollector cb;
    cb.impl = impl.get(), cb.mask = mask, cb.hitTriggers = hitTriggers;
    impl->world.contactTest(&probe, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](auto* x, auto* y) { return x->key < y->key; });
    cb.hits.erase(std::unique(cb.hits.begin(), cb.hits.end()), cb.hits.end());
    for (auto* p : cb.hits) out.push_back(p->collider);
    return out;
}

void PhysicsWorld::ColliderBounds(const Collider* c, Vector3& min, Vector3& max) {
    impl->SyncForQuery();
    const ColliderProxy* p = c->proxy;
    if (!p || !p->object || !p->shape) {
        min = max = c->transform()->Position();
        return;
    }
    btVector3 a, b;
    p->shape->getAabb(p->object->getWorldTransform(), a, b);
    min = FromBt(a);
    max = FromBt(b);
}

Vector3 PhysicsWorld::ClosestPoint(const Collider* c, const Vector3& point) {
    impl->SyncForQuery();
    const ColliderProxy* p = c->proxy;
    if (!p || !p->object || !p->shape || !p->shape->isConvex()) {
        Vector3 a, b;
        ColliderBounds(c, a, b);
        return glm::clamp(point, a, b);
    }
    // Distance from a tiny sphere at the point to the shape.
    btSphereShape dot(1e-4f);
    btCollisionObject probe;
    probe.setCollisionShape(&dot);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(point)));
    NearestOnTarget cb;
    cb.target = p->object;
    cb.m_closestDistanceThreshold = 1.0e6f;
    impl->world.contactPairTest(p->object, &probe, cb);
    if (!cb.any || cb.inside) return point;
    return FromBt(cb.onShape);
}

}  // namespace engine
