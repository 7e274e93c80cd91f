// The static face of the physics: queries on the current world, and the collision matrix that
// every world shares.
#include "platform/physics/Physics.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/World.h"

namespace engine {

// Turns the public static queries into calls on the current engine world's PhysicsWorld, settling
// the trigger choice into a plain bool on the way. The layer table here belongs to no world: row n
// holds one bit for each layer that layer n ignores. Edits write both halves of a pair so the
// table stays symmetric, then mark the current world, if there is one, for a rebuild.
std::array<std::uint32_t, 32> gLayerIgnoreMatrix{};

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

namespace {
// An explicit Ignore or Collide overrides the global flag, which is read afresh at each query.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// Every object is rebuilt at the next sync, so a matrix change applies to pairs that exist already.
void TellWorld() {
    // The table may be edited before a world or its physics exists; it is already written by then,
    // so there is simply nobody to tell.
    if (World* w = World::TryCurrent())
        if (auto* pw = w->Find<PhysicsWorld>()) pw->MatrixChanged();
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(q), nullptr, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(q), &hit, nullptr);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> all;
    PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(q), nullptr, &all);
    return all;
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Instance().SphereCast(origin, radius, direction, maxDistance, layerMask, HitTriggers(q), hit);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    return PhysicsWorld::Instance().OverlapSphere(position, radius, layerMask, HitTriggers(q));
}
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction q) {
    // Gathers the whole overlap list just to test it. With default masks the two can disagree:
    // this one leaves out layer 2, OverlapSphere does not.
    return !OverlapSphere(position, radius, layerMask, q).empty();
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Must come before the casts and shifts: a negative index would turn into a huge one, and
    // shifting by 32 is undefined.
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("[Physics] IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (ignore) {
        // For layers 8 and 11, row 8 gains bit 11 (0x800) and row 11 gains bit 8 (0x100).
        gLayerIgnoreMatrix[ua] |= 1u << b;
        gLayerIgnoreMatrix[ub] |= 1u << a;
    } else {
        gLayerIgnoreMatrix[ua] &= ~(1u << b);
        gLayerIgnoreMatrix[ub] &= ~(1u << a);
    }
    TellWorld();
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return LayersIgnore(a, b); }
void Physics::ResetCollisionMatrix() {
    gLayerIgnoreMatrix.fill(0);
    TellWorld();
}
void Physics::SyncTransforms() { PhysicsWorld::Instance().Sync(); }

}  // namespace engine
