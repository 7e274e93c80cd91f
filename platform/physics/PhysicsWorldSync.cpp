// Bringing Bullet in line with the components: which collider is which body's shape, rebuilding
// objects whose shape or role changed, and following transforms their owners moved.
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

btTransform PhysicsWorld::Impl::PoseOf(const ColliderProxy& p) {
    const Transform* t = p.collider->transform();
    const Quaternion r = p.controller ? Quat::identity : t->Rotation();
    const Vector3 offset = p.controller ? p.collider->center : r * (p.collider->center * t->LossyScale());
    return btTransform(ToBt(r), ToBt(t->Position() + offset));
}

void PhysicsWorld::Impl::ResolveStructure() {
    for (auto& bp : bodies) {
        ColliderProxy* want = nullptr;
        for (auto& cp : colliders) {
            if (cp->collider->gameObject() == bp->rb->gameObject() && cp->collider->GetKind() != Collider::Kind::Controller) {
                want = cp.get();
                break;
            }
        }
        if (want != bp->shapeOwner) {
            ReleaseBody(*bp);
            if (want) {
                if (want->body) ReleaseBody(*want->body);
                Unlink(*want);
                want->own.reset();
                want->object = nullptr;
                want->body = bp.get();
                want->needsRebuild = true;
                bp->shapeOwner = want;
            }
        }
    }
    for (auto& cp : colliders) {
        Rigidbody* rb = cp->collider->GetComponentInParent<Rigidbody>();
        BodyProxy* att = rb ? Find(rb) : nullptr;
        if (att != cp->attached) {
            cp->attached = att;
            cp->needsRebuild = true;
        }
    }
    structureDirty = false;
}

void PhysicsWorld::Impl::RebuildObject(ColliderProxy& p) {
    Unlink(p);
    const Transform* t = p.collider->transform();
    const Vector3 scale = t->LossyScale();
    p.shapeKey = ShapeKeyOf(*p.collider, scale, p.meshVersion, p.convexMesh);
    if (p.body) {
        p.body->body.reset();
        p.own.reset();
    }
    BuildShape(p, scale);
    p.trigger = p.collider->isTrigger;
    p.controller = p.collider->GetKind() == Collider::Kind::Controller;
    p.layer = p.collider->gameObject()->Layer();
    p.go = p.collider->gameObject();
    p.mover = p.attached != nullptr || p.controller;
    p.detect = p.attached ? p.attached->rb->detectCollisions : true;
    const btTransform pose = PoseOf(p);
    int flags = 0;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (p.body) {
        BuildBody(p, pose, flags);
    } else {
        p.dynamic = false;
        p.own = std::make_unique<btCollisionObject>();
        p.own->setCollisionShape(p.shape.get());
        p.own->setWorldTransform(pose);
        if (p.mover) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        else flags |= btCollisionObject::CF_STATIC_OBJECT;
        p.own->setCollisionFlags(flags);
        p.object = p.own.get();
    }
    p.object->setUserPointer(&p);
    p.object->setActivationState(DISABLE_DEACTIVATION);
    p.prevPose = pose;
    p.transformVersion = t->Version();
    p.built = true;
    p.needsRebuild = false;
    if (p.collider->IsActiveAndEnabled()) Link(p);
}

namespace {

// Shape fields, scale, trigger flag, layer and body role may change at any time.
bool NeedsRebuild(const ColliderProxy& p, const Transform& t, bool everythingDirty) {
    std::uint32_t mv = 0;
    bool convex = false;
    if (PhysicsWorld::Impl::ShapeKeyOf(*p.collider, t.LossyScale(), mv, convex) != p.shapeKey || mv != p.meshVersion ||
        convex != p.convexMesh)
        return true;
    if (p.collider->isTrigger != p.trigger || p.collider->gameObject()->Layer() != p.layer || everythingDirty) return true;
    if (p.body && (p.body->rb->isKinematic != p.body->kinematic && !PhysicsWorld::Impl::IsTriangleMesh(p))) return true;
    if (p.body && (p.body->rb->mass != p.body->mass || p.body->rb->detectCollisions != p.body->detect)) return true;
    return p.attached && p.attached->rb->detectCollisions != p.detect;
}

}  // namespace

void PhysicsWorld::Impl::Sync() {
    if (structureDirty) ResolveStructure();
    for (auto& cp : colliders) {
        ColliderProxy& p = *cp;
        if (!p.collider->IsActiveAndEnabled()) continue;
        const Transform* t = p.collider->transform();
        const std::uint32_t version = t->Version();
        if (!p.needsRebuild && NeedsRebuild(p, *t, everythingDirty)) p.needsRebuild = true;
        if (p.needsRebuild) {
            // A rebuilt body keeps moving as it did.
            const Vector3 keepV = p.body && p.body->body ? FromBt(p.body->body->getLinearVelocity()) : Vector3(0.0f);
            const Vector3 keepW = p.body && p.body->body ? FromBt(p.body->body->getAngularVelocity()) : Vector3(0.0f);
            const bool hadBody = p.body && p.body->body;
            RebuildObject(p);
            if (hadBody && p.body) {
                p.body->body->setLinearVelocity(ToBt(keepV));
                p.body->body->setAngularVelocity(ToBt(keepW));
            }
            continue;
        }
        if (version == p.transformVersion) continue;
        // The owner moved the transform: the object follows (a dynamic body is teleported).
        const btTransform pose = PoseOf(p);
        if (p.body && p.body->body) {
            if (p.body->kinematic) {
                p.body->body->setWorldTransform(pose);
            } else if (version != p.body->writtenVersion) {
                p.body->body->setWorldTransform(pose);
                p.body->body->setInterpolationWorldTransform(pose);
                p.prevPose = pose;
            }
        } else {
            p.object->setWorldTransform(pose);
        }
        if (p.inWorld) world.updateSingleAabb(p.object);
        p.transformVersion = version;
    }
    for (auto& bp : bodies) ApplyBodyTunables(*bp);
    everythingDirty = false;
    syncedFrame = Time::frameCount;
    syncedStep = Time::fixedStepCount;
}

void PhysicsWorld::Impl::SyncForQuery() {
    if (structureDirty || syncedFrame != Time::frameCount || syncedStep != Time::fixedStepCount) Sync();
}

}  // namespace engine
