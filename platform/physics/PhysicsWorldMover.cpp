// The character controller's Move: sweep the capsule, stop short by the skin, slide along what it
// hit, up to four times a call.
#include <algorithm>
#include <cmath>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// Every layer the controller's own layer does not ignore.
int LayersSeenBy(int layer) {
    int mask = 0;
    for (int l = 0; l < 32; ++l)
        if (!LayersIgnore(layer, l)) mask |= static_cast<int>(1u << l);
    return mask;
}

}  // namespace

int PhysicsWorld::MoveController(CharacterController* cc, const Vector3& motion, bool& grounded) {
    impl->SyncForQuery();
    grounded = false;
    ColliderProxy* self = cc->proxy;
    if (!self || !self->inWorld || !self->shape) {
        cc->transform()->SetPosition(cc->transform()->Position() + motion);
        return CollisionFlags::None;
    }
    const float r = std::max(1e-3f, cc->radius);
    btCapsuleShape capsule(r, std::max(0.0f, cc->height - 2.0f * r));
    const float skin = std::max(0.0f, cc->skinWidth);
    const float minGroundY = std::cos(cc->slopeLimit * Mathf::Deg2Rad) - 1e-3f;
    Vector3 pos = cc->transform()->Position() + cc->center;
    int flags = CollisionFlags::None;
    // One part of the move: sweep, stop a skin short of what is met, slide along it, up to four times.
    auto sweep = [&](Vector3 remaining) {
        for (int iter = 0; iter < 4; ++iter) {
            const float len = Vec3::Magnitude(remaining);
            if (len < 1e-6f) break;
            const Vector3 dir = remaining / len;
            // The sweep looks one skin further than the move, so a surface is met a skin before the
            // capsule would touch it, and one closer than that pushes the capsule back to a skin's gap:
            // it never starts a sweep resting on what it stands on, where Bullet's casts miss the
            // contact or misread its normal.
            const float reach = len + skin;
            const btTransform from(btQuaternion::getIdentity(), ToBt(pos));
            const btTransform to(btQuaternion::getIdentity(), ToBt(pos + dir * reach));
            Filtered<btCollisionWorld::ClosestConvexResultCallback> cb(from.getOrigin(), to.getOrigin());
            cb.impl = impl.get();
            cb.exclude = self;
            cb.mask = LayersSeenBy(self->layer);
            cb.solidOnly = true;
            impl->world.convexSweepTest(&capsule, from, to, cb, 0.0f);
            if (!cb.hasHit()) {
                pos += remaining;
                break;
            }
            const Vector3 nrm = AgainstSweep(Vec3::Normalize(FromBt(cb.m_hitNormalWorld)), dir);
            const float travel = std::clamp(cb.m_closestHitFraction * reach - skin, -skin, len);
            pos += dir * travel;
            if (nrm.y >= minGroundY) {
                flags |= CollisionFlags::Below;
                grounded = true;
            } else if (nrm.y < -0.7f) {
                flags |= CollisionFlags::Above;
            } else {
                flags |= CollisionFlags::Sides;
            }
            Vector3 left = dir * (len - std::max(travel, 0.0f));
            left -= nrm * Vec3::Dot(left, nrm);
            // Walls do not lift the controller: sliding on a steep face keeps only its sideways part.
            if (nrm.y < minGroundY && left.y > 0.0f && motion.y <= 0.0f) left.y = 0.0f;
            remaining = left;
        }
    };
    // Up or down first, then across: a walk along the floor with a little gravity in it meets the
    // floor below rather than grazing along it.
    sweep({0.0f, motion.y, 0.0f});
    sweep({motion.x, 0.0f, motion.z});
    Transform* t = cc->transform();
    t->SetPosition(pos - cc->center);
    const btTransform pose(btQuaternion::getIdentity(), ToBt(pos));
    self->object->setWorldTransform(pose);
    impl->world.updateSingleAabb(self->object);
    self->transformVersion = t->Version();
    return flags;
}

}  // namespace engine
