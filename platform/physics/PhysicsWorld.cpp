/*
 * Runs the simulation and the scene queries on a Bullet world that mirrors the engine's colliders
 * and rigidbodies. Components register through Add and get a proxy record; Sync later builds or
 * refreshes the Bullet objects from component fields and transforms. OnPhysicsStep syncs, steps,
 * writes dynamic poses back, compares the touching pairs with the previous step's and then sends
 * enter and exit callbacks. Queries sync on demand and filter by the roles cached in the proxies.
 * Each Bullet object's user pointer leads back to its ColliderProxy, which the filters, the step
 * and the queries depend on.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <cstring>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/ScratchLists.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// Shared by all worlds and kept symmetric: IgnoreLayerCollision writes both rows, so LayersIgnore
// needs to read just one.
std::array<std::uint32_t, 32> gIgnoreMatrix{};  // bit j of row i: layers i and j ignore each other

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// This constructor takes w first, while btQuaternion takes it last.
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// Out-of-range layers ignore nothing, and the check also keeps the shift below 32.
bool LayersIgnore(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (gIgnoreMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
}
}  // namespace

struct BodyProxy;

// The world's record of one registered collider: the Bullet shape and object built from it, and
// copies of the component values they were built with. Sync compares those copies with the
// component to decide on a rebuild. The collider and the Bullet object both store this record's
// address, so records live behind unique_ptr and stay put when the list grows.
struct ColliderProxy {
    Collider* collider = nullptr;
    // Given out in rising order by Add. Pairs, events and overlap results are sorted by it, so
    // their order does not depend on addresses.
    std::uint32_t key = 0;
    std::unique_ptr<btCollisionShape> shape;
    // The triangle shape reads meshVerts and meshIndices through this array without copying them,
    // so both lists must stay as they are while the shape is in use.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<float> meshVerts;
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> own;  // when the collider is not a body's shape
    btCollisionObject* object = nullptr;     // the object in the world (own, or the body's)
    BodyProxy* body = nullptr;               // set when this collider is the shape of that body
    BodyProxy* attached = nullptr;           // the body this collider moves with, if any

    std::array<float, 11> shapeKey{};
    std::uint32_t meshVersion = ~0u;
    bool convexMesh = false;
    bool built = false;
    bool needsRebuild = true;

    // Role in the pair filter, cached so the filter never touches components.
    bool trigger = false;
    bool mover = false;    // has a body, follows one, or is a controller
    bool dynamic = false;  // shape of a non-kinematic body
    bool controller = false;
    bool detect = true;
    int layer = 0;
    GameObject* go = nullptr;

    // The Transform version last copied to the Bullet object; an equal number means there is
    // nothing to move.
    std::uint32_t transformVersion = ~0u;
    // Pose after the previous step. The distance from it gives movers without a dynamic body their
    // velocity and shows which colliders moved far enough to need a trigger sweep.
    btTransform prevPose = btTransform::getIdentity();
    Vector3 preVelocity{0.0f};
    bool inWorld = false;
};

// The world's record of one registered Rigidbody. The btRigidBody exists just while a collider on
// the same object lends it a shape. Mass, drag and constraints are the values last handed to
// Bullet, and -1 makes the next comparison fail so that they are applied.
struct BodyProxy {
    Rigidbody* rb = nullptr;
    std::uint32_t key = 0;
    std::unique_ptr<btRigidBody> body;
    ColliderProxy* shapeOwner = nullptr;
    float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
    bool kinematic = false, useGravity = true, detect = true;
    int constraints = -1;
    Vector3 gravity{0.0f};
    // The Transform version made by the step's own write-back, so that Sync can tell it from a
    // move by the owner.
    std::uint32_t writtenVersion = ~0u;
};

// One touching pair, kept from step to step. The lower key comes first, so a pair is written in
// one way only and sorted lists can be searched. The Refs read as null once a collider is
// destroyed.
struct PairState {
    std::uint32_t a = 0, b = 0;  // proxy keys, a < b
    Ref<Collider> ca, cb;
    bool trigger = false;
};

// A callback waiting to be delivered. Events are gathered in full before the first is sent,
// because callbacks may change the colliders and pairs that the step is still walking through.
struct StepEvent {
    enum Type { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } type;
    std::uint32_t a, b;
    Ref<Collider> ca, cb;
    Vector3 relA{0.0f};  // a's velocity minus b's
    std::vector<ContactPoint> contacts;  // as seen from a
};

// Holds raw pointers into Bullet and the proxies, good just until callbacks start; what must last
// longer goes into PairState or StepEvent.
struct FoundPair {
    std::uint32_t a, b;
    const btPersistentManifold* manifold;
    ColliderProxy *pa, *pb;
};

// Member order matters. The dispatcher, broadphase and solver are declared before the world that
// uses them, so they are built first and destroyed last. The records come after the world and die
// before it, which is why ~PhysicsWorld has to unlink them first.
struct PhysicsWorld::Impl : btOverlapFilterCallback {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    // Records of removed colliders and bodies, reused by the next ones: pooled objects are enabled
    // and disabled all the time, and a steady frame should not allocate a record each time.
    std::vector<std::unique_ptr<ColliderProxy>> spareColliders;
    std::vector<std::unique_ptr<BodyProxy>> spareBodies;
    std::size_t reservedRecords = 0;  // colliders awake in this world
    std::uint32_t nextKey = 1;
    bool structureDirty = true;
    std::int64_t syncedFrame = -1, syncedStep = -1;
    bool everythingDirty = false;

    // Touching pairs after the last step, sorted by keys.
    std::vector<PairState> touching;
    // A step's working lists, kept so that a steady step allocates nothing.
    std::vector<PairState> stepNow, stepPassed;
    std::vector<StepEvent> stepEvents;
    std::vector<FoundPair> stepFound;

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        world.setGravity(ToBt(Physics::gravity));
    }

    static ColliderProxy* ProxyOf(const btCollisionObject* o) {
        return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
    }

    // Decides whether two colliders interact at all. Colliders of one object or one body do not. A
    // trigger pair needs a mover on either side; a solid pair needs a dynamic body, or a
    // controller meeting another mover. So a falling crate pairs with a static floor, two static
    // walls do not pair, and neither do a controller and a static wall, which MoveController
    // handles by its own sweep.
    bool PairWanted(const ColliderProxy& a, const ColliderProxy& b) const {
        if (&a == &b || a.go == b.go) return false;
        if (a.attached && a.attached == b.attached) return false;
        if (!a.detect || !b.detect) return false;
        if (LayersIgnore(a.layer, b.layer)) return false;
        if (a.trigger || b.trigger) return a.mover || b.mover;
        return a.dynamic || b.dynamic || (a.controller && b.mover) || (b.controller && a.mover);
    }

    // Bullet asks this when two bounds start to overlap and then keeps the pair. A later change of
    // role, layer or matrix therefore needs the object taken out and linked again, which
    // RebuildObject does.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b = ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        return PairWanted(*a, *b);
    }

    ColliderProxy* Find(const Collider* c) {
        for (auto& p : colliders)
            if (p->collider == c) return p.get();
        return nullptr;
    }
    BodyProxy* Find(const Rigidbody* b) const {
        for (auto& p : bodies)
            if (p->rb == b) return p.get();
        return nullptr;
    }

    // Takes the object out of Bullet's world without destroying it. This has to happen before the
    // body, object or shape is freed, as the world holds plain pointers to them. A second call
    // does nothing.
    void Unlink(ColliderProxy& p) {
        if (!p.inWorld || !p.object) return;
        if (p.body)
            world.removeRigidBody(p.body->body.get());
        else
            world.removeCollisionObject(p.object);
        p.inWorld = false;
    }

    // Group and mask are the same for every object, since layers are judged by the pair filter and
    // the query callbacks rather than by Bullet's own bits.
    void Link(ColliderProxy& p) {
        if (!p.object) return;
        if (p.body)
            world.addRigidBody(p.body->body.get(), 1, -1);
        else
            world.addCollisionObject(p.object, 1, -1);
        p.inWorld = true;
    }

    // Separates a body from the collider that lends it a shape. Unlink must come first: it needs
    // owner.body and the btRigidBody still in place to take the right way out of the world. The
    // collider is left marked for rebuild, to return as a plain object or as another body's shape.
    void ReleaseBody(BodyProxy& b) {
        if (b.shapeOwner) {
            ColliderProxy& owner = *b.shapeOwner;
            Unlink(owner);
            owner.body = nullptr;
            owner.object = nullptr;
            owner.needsRebuild = true;
            b.shapeOwner = nullptr;
        }
        b.body.reset();
    }

    // Packs the values that shape and offset depend on, so one array comparison finds an edit.
    // Slots 0 to 6 hold kind, center and scale, the next ones the fields of that kind, and unused
    // slots stay 0. A mesh is too large to compare, so its version number and convex flag are
    // returned beside the key.
    static std::array<float, 11> ShapeKeyOf(const Collider& c, const Vector3& scale, std::uint32_t& meshVersion,
                                           bool& convex) {
        std::array<float, 11> k{};
        k[0] = static_cast<float>(c.GetKind());
        k[1] = c.center.x, k[2] = c.center.y, k[3] = c.center.z;
        k[4] = scale.x, k[5] = scale.y, k[6] = scale.z;
        meshVersion = 0;
        convex = false;
        switch (c.GetKind()) {
            case Collider::Kind::Box: {
                const auto& b = static_cast<const BoxCollider&>(c);
                k[7] = b.size.x, k[8] = b.size.y, k[9] = b.size.z;
                break;
            }
            case Collider::Kind::Sphere: k[7] = static_cast<const SphereCollider&>(c).radius; break;
            case Collider::Kind::Capsule: {
                const auto& cc = static_cast<const CapsuleCollider&>(c);
                k[7] = cc.radius, k[8] = cc.height, k[9] = static_cast<float>(cc.direction);
                break;
            }
            case Collider::Kind::Controller: {
                const auto& cc = static_cast<const CharacterController&>(c);
                k[7] = cc.radius, k[8] = cc.height;
                break;
            }
            case Collider::Kind::Mesh: {
                const auto& m = static_cast<const MeshCollider&>(c);
                meshVersion = m.MeshVersion();
                convex = m.convex;
                break;
            }
        }
        return k;
    }

    // Makes the Bullet shape for the collider at this scale. The object must already be out of the
    // world, since the old shape is replaced here. Box, sphere and capsule sizes are held to a
    // small minimum so that Bullet gets no flat or empty shape.
    void BuildShape(ColliderProxy& p, const Vector3& scale) {
        const Collider& c = *p.collider;
        p.meshArray.reset();
        const Vector3 s = glm::abs(scale);
        const float maxS = std::max({s.x, s.y, s.z});
        switch (c.GetKind()) {
            case Collider::Kind::Box: {
                // Bullet wants half extents: size 1 at scale 4 gives 2.
                Vector3 half = glm::max(static_cast<const BoxCollider&>(c).size * s * 0.5f, Vector3(1e-3f));
                p.shape = std::make_unique<btBoxShape>(ToBt(half));
                break;
            }
            case Collider::Kind::Sphere:
                // A Bullet sphere cannot be stretched, so the largest axis scale is used: radius
                // 0.5 at scale (1, 3, 2) gives 1.5.
                p.shape = std::make_unique<btSphereShape>(
                    std::max(1e-3f, static_cast<const SphereCollider&>(c).radius * maxS));
                break;
            case Collider::Kind::Capsule: {
                const auto& cc = static_cast<const CapsuleCollider&>(c);
                const int dir = std::clamp(cc.direction, 0, 2);
                const float axisScale = s[dir];
                const float other = dir == 0 ? std::max(s.y, s.z) : dir == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
                const float r = std::max(1e-3f, cc.radius * other);
                // Bullet's height leaves out the caps. Along y with radius 0.5, height 2 and scale
                // (1, 3, 1), r is 0.5 and h is 6 - 1 = 5. A height below two radii gives h = 0,
                // which is a sphere.
                const float h = std::max(0.0f, cc.height * axisScale - 2.0f * r);
                if (dir == 0) p.shape = std::make_unique<btCapsuleShapeX>(r, h);
                else if (dir == 1) p.shape = std::make_unique<btCapsuleShape>(r, h);
                else p.shape = std::make_unique<btCapsuleShapeZ>(r, h);
                break;
            }
            case Collider::Kind::Controller: {
                const auto& cc = static_cast<const CharacterController&>(c);
                // Transform scale is left out here and in PoseOf, and MoveController builds its
                // capsule the same way, so the shape in the world and the swept one agree.
                const float r = std::max(1e-3f, cc.radius);
                p.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc.height - 2.0f * r));
                break;
            }
            case Collider::Kind::Mesh: {
                const auto& m = static_cast<const MeshCollider&>(c);
                p.meshVerts.clear();
                p.meshIndices.clear();
                for (const auto& v : m.Vertices()) {
                    // The signed scale is used here, unlike for the other kinds, so a mirrored
                    // object gets a mirrored mesh.
                    const Vector3 w = v * scale;
                    p.meshVerts.insert(p.meshVerts.end(), {w.x, w.y, w.z});
                }
                const auto nv = static_cast<std::uint32_t>(m.Vertices().size());
                const auto& tris = m.Triangles();
                // Leftover indices and triangles naming a vertex that does not exist are dropped;
                // Bullet would otherwise read outside meshVerts. Seven indices, for example, give
                // two triangles at most.
                for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                    if (tris[i] < nv && tris[i + 1] < nv && tris[i + 2] < nv)
                        p.meshIndices.insert(p.meshIndices.end(), {static_cast<int>(tris[i]), static_cast<int>(tris[i + 1]),
                                                                   static_cast<int>(tris[i + 2])});
                // With no usable triangle the hull of the vertices is used, and with no vertices a
                // tiny sphere, so the collider ends up with a shape whatever the mesh holds.
                if (m.convex || p.meshIndices.empty()) {
                    if (p.meshVerts.empty()) {
                        if (!m.Vertices().empty() || !m.Triangles().empty())
                            Log::Warning("[Physics] mesh collider on \"" + c.Name() + "\" has no usable triangles");
                        p.shape = std::make_unique<btSphereShape>(1e-3f);
                        break;
                    }
                    auto hull = std::make_unique<btConvexHullShape>();
                    for (std::size_t i = 0; i + 2 < p.meshVerts.size(); i += 3)
                        hull->addPoint(btVector3(p.meshVerts[i], p.meshVerts[i + 1], p.meshVerts[i + 2]), false);
                    // The points were added without updating the bounds, so this does it once for
                    // all of them.
                    hull->recalcLocalAabb();
                    p.shape = std::move(hull);
                } else {
                    p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                        static_cast<int>(p.meshIndices.size() / 3), p.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                        static_cast<int>(p.meshVerts.size() / 3), p.meshVerts.data(), 3 * static_cast<int>(sizeof(float)));
                    p.shape = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
                }
                break;
            }
        }
    }

    // Bullet's origin is the collider's center, not the object's position. An unrotated object at
    // (5, 0, 0) with scale 2 and center (0, 1, 0) is placed at (5, 2, 0). Controllers stay
    // upright, so neither rotation nor scale is applied to them.
    static btTransform PoseOf(const ColliderProxy& p) {
        const Transform* t = p.collider->transform();
        const Quaternion r = p.controller ? Quat::identity : t->Rotation();
        const Vector3 offset = p.controller ? p.collider->center : r * (p.collider->center * t->LossyScale());
        return btTransform(ToBt(r), ToBt(t->Position() + offset));
    }

    bool IsTriangleMesh(const ColliderProxy& p) const {
        return p.shape && p.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    }

    // Chooses each body's shape and each collider's role after components came or went.
    void ResolveStructure() {
        // A body takes the first collider in the list that sits on its own object, controllers
        // excepted; with none it has no btRigidBody and is not simulated. Its other colliders, and
        // those on child objects, become separate objects that follow their transforms.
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
                    // The chosen collider may still be lent to another body or be in the world on
                    // its own, and has to leave both before its object changes.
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
            // A Rigidbody that is not registered here counts as none, so colliders under a
            // disabled body are treated as unattached.
            Rigidbody* rb = cp->collider->GetComponentInParent<Rigidbody>();
            BodyProxy* att = rb ? Find(rb) : nullptr;
            if (att != cp->attached) {
                cp->attached = att;
                cp->needsRebuild = true;
            }
        }
        structureDirty = false;
    }

    // Builds the Bullet object anew from the component, taking it out of the world first and
    // putting it back last; relinking makes the broadphase ask the pair filter again. A collider
    // that lends its shape to a body becomes a btRigidBody, any other a plain kinematic or static
    // object.
    void RebuildObject(ColliderProxy& p) {
        Unlink(p);
        const Transform* t = p.collider->transform();
        const Vector3 scale = t->LossyScale();
        p.shapeKey = ShapeKeyOf(*p.collider, scale, p.meshVersion, p.convexMesh);
        if (p.body) {
            // The old body points at the old shape, so it goes before BuildShape replaces that.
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
            BodyProxy& b = *p.body;
            Rigidbody& rb = *b.rb;
            b.kinematic = rb.isKinematic || IsTriangleMesh(p);
            if (IsTriangleMesh(p) && !rb.isKinematic)
                Log::Warning("[Physics] a non-convex mesh cannot be simulated; \"" + rb.Name() + "\" moves as kinematic");
            b.mass = rb.mass;
            b.detect = rb.detectCollisions;
            // Bullet takes mass 0 to mean immovable, so a dynamic body gets at least 0.0001 and a
            // kinematic one exactly 0.
            const float mass = b.kinematic ? 0.0f : std::max(1e-4f, rb.mass);
            btVector3 inertia(0, 0, 0);
            if (mass > 0.0f) p.shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p.shape.get(), inertia);
            info.m_startWorldTransform = pose;
            info.m_friction = 0.6f;
            b.body = std::make_unique<btRigidBody>(info);
            // Without this flag, adding the body to the world would overwrite its gravity with the
            // world's, whatever useGravity says.
            b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            if (!rb.detectCollisions) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            b.body->setCollisionFlags(b.body->getCollisionFlags() | flags);
            // The pending values are those set before the body existed or saved when it was last
            // removed.
            b.body->setLinearVelocity(ToBt(rb.pendingVelocity));
            b.body->setAngularVelocity(ToBt(rb.pendingAngular));
            // Fast bodies must not tunnel through thin walls.
            btVector3 c;
            btScalar radius = 0;
            p.shape->getBoundingSphere(c, radius);
            // With a bounding radius of 1, a move of more than 0.5 in one step is swept with a
            // sphere of radius 0.4.
            b.body->setCcdMotionThreshold(radius * 0.5f);
            b.body->setCcdSweptSphereRadius(radius * 0.4f);
            b.constraints = -1;  // reapplied below
            b.drag = b.angularDrag = -1.0f;
            // The pose was read from this version, so Sync must not take it for a later move.
            b.writtenVersion = t->Version();
            p.dynamic = !b.kinematic;
            p.object = b.body.get();
        } else {
            p.dynamic = false;
            p.own = std::make_unique<btCollisionObject>();
            p.own->setCollisionShape(p.shape.get());
            p.own->setWorldTransform(pose);
            // Whatever may move is marked kinematic, as Bullet expects static objects to stay
            // where they are.
            if (p.mover) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            else flags |= btCollisionObject::CF_STATIC_OBJECT;
            p.own->setCollisionFlags(flags);
            p.object = p.own.get();
        }
        // Must be set before Link: linking makes the broadphase call the pair filter, which finds
        // the proxy through this pointer and lets a pair through when it is null.
        p.object->setUserPointer(&p);
        // Objects are not put to sleep, so a resting body reacts at once when its support moves or
        // goes away.
        p.object->setActivationState(DISABLE_DEACTIVATION);
        // A rebuild counts as no movement, so the next velocity and sweep are measured from here.
        p.prevPose = pose;
        p.transformVersion = t->Version();
        p.built = true;
        p.needsRebuild = false;
        if (p.collider->IsActiveAndEnabled()) Link(p);
    }

    // Hands changed drag and constraints to Bullet. Drag 1 gives a damping of 1 - e^-1 = 0.632, so
    // over dt the velocity is multiplied by 0.368^dt = e^-dt; negative drag counts as 0. A frozen
    // axis gets factor 0, so neither forces nor contacts change the velocity along or around it.
    void ApplyBodyTunables(BodyProxy& b) {
        Rigidbody& rb = *b.rb;
        btRigidBody* body = b.body.get();
        if (!body) return;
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
        const Vector3 g = rb.useGravity && !b.kinematic ? Physics::gravity : Vector3(0.0f);
        if (g != b.gravity || rb.useGravity != b.useGravity) {
            b.gravity = g;
            b.useGravity = rb.useGravity;
            body->setGravity(ToBt(g));
        }
    }

    // Brings each active collider's Bullet object in line with its component. Structure comes
    // first, as it sets the body and attachment that the loop relies on. A collider is then
    // rebuilt if a value its object was built from has changed, moved if just its transform has,
    // or left alone. Body settings come last, when the rebuilt bodies exist.
    void Sync() {
        if (structureDirty) ResolveStructure();
        for (auto& cp : colliders) {
            ColliderProxy& p = *cp;
            if (!p.collider->IsActiveAndEnabled()) continue;
            const Transform* t = p.collider->transform();
            const std::uint32_t version = t->Version();
            if (!p.needsRebuild) {
                // Shape fields, scale, trigger flag, layer and body role may change at any time.
                std::uint32_t mv = 0;
                bool convex = false;
                if (ShapeKeyOf(*p.collider, t->LossyScale(), mv, convex) != p.shapeKey || mv != p.meshVersion ||
                    convex != p.convexMesh)
                    p.needsRebuild = true;
                if (p.collider->isTrigger != p.trigger || p.collider->gameObject()->Layer() != p.layer ||
                    everythingDirty)
                    p.needsRebuild = true;
                // A triangle mesh is forced to be kinematic, so its flag may differ from the
                // component's for good; without the exception it would be rebuilt at every sync.
                if (p.body && (p.body->rb->isKinematic != p.body->kinematic && !IsTriangleMesh(p)))
                    p.needsRebuild = true;
                if (p.body && (p.body->rb->mass != p.body->mass || p.body->rb->detectCollisions != p.body->detect))
                    p.needsRebuild = true;
                if (p.attached && p.attached->rb->detectCollisions != p.detect) p.needsRebuild = true;
            }
            if (p.needsRebuild) {
                // RebuildObject starts the new body from the pending velocities, so the current
                // ones are kept here and put back afterwards. A change of mass in flight therefore
                // does not stop the body.
                const Vector3 keepV = p.body && p.body->body ? FromBt(p.body->body->getLinearVelocity()) : Vector3(0.0f);
                const Vector3 keepW = p.body && p.body->body ? FromBt(p.body->body->getAngularVelocity()) : Vector3(0.0f);
                const bool hadBody = p.body && p.body->body;
                RebuildObject(p);
                if (hadBody && p.body) {
                    p.body->body->setLinearVelocity(ToBt(keepV));
                    p.body->body->setAngularVelocity(ToBt(keepW));
                }
                // The rebuild has already placed the object at the current pose.
                continue;
            }
            if (version == p.transformVersion) continue;
            // The owner moved the transform: the object follows (a dynamic body is teleported).
            const btTransform pose = PoseOf(p);
            if (p.body && p.body->body) {
                if (p.body->kinematic) {
                    // prevPose is left as it was, so the step sees the distance covered and can
                    // work out a velocity and sweep for triggers.
                    p.body->body->setWorldTransform(pose);
                } else if (version != p.body->writtenVersion) {
                    p.body->body->setWorldTransform(pose);
                    p.body->body->setInterpolationWorldTransform(pose);
                    // A teleport is not travel: moving prevPose as well keeps the step from
                    // sweeping the triggers in between.
                    p.prevPose = pose;
                }
            } else {
                p.object->setWorldTransform(pose);
            }
            // Refreshes the bounds now, so a query before the next step finds the object at its
            // new place.
            if (p.inWorld) world.updateSingleAabb(p.object);
            p.transformVersion = version;
        }
        for (auto& bp : bodies) ApplyBodyTunables(*bp);
        everythingDirty = false;
        syncedFrame = Time::frameCount;
        syncedStep = Time::fixedStepCount;
    }

    // Many queries in one frame cost a single sync: it runs again when the frame or step number
    // changes, or when a collider or body came or went.
    void SyncForQuery() {
        if (structureDirty || syncedFrame != Time::frameCount || syncedStep != Time::fixedStepCount) Sync();
    }

    Collider* ColliderOf(const btCollisionObject* o) const {
        auto* p = ProxyOf(o);
        return p ? p->collider : nullptr;
    }

    // Calls the object's components from a snapshot, because a callback may add or remove
    // components while the list is being walked. Those destroyed on the way read as null and are
    // skipped, and an inactive object hears nothing.
    static void Deliver(GameObject* go, const std::function<void(Component*)>& call) {
        if (!go || !go->ActiveInHierarchy()) return;
        ScratchLists<Ref<Component>, Impl>::Lease snapshot;
        for (const auto& c : go->Components()) snapshot->emplace_back(c.get());
        for (auto& r : *snapshot)
            if (Component* c = r.Get()) call(c);
    }

    // To the collider's object and, when it differs, the object of the body it moves with.
    static void DeliverToSide(Collider* self, const std::function<void(Component*)>& call) {
        GameObject* go = self->gameObject();
        Deliver(go, call);
        if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != go) Deliver(rb->gameObject(), call);
    }

    static void TriggerCall(Collider* self, Collider* other, bool enter) {
        DeliverToSide(self, [&](Component* c) {
            if (enter) c->OnTriggerEnter(other);
            else c->OnTriggerExit(other);
        });
    }

    // Describes `other` to the side being told. Contacts are left empty here; the step fills them
    // in for an enter.
    static Collision MakeCollision(Collider* other, const Vector3& relative) {
        Collision col;
        col.collider = other;
        col.rigidbody = other->attachedRigidbody();
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        col.relativeVelocity = relative;
        return col;
    }

    static void CollisionCall(Collider* self, const Collision& col, bool enter) {
        DeliverToSide(self, [&](Component* c) {
            if (enter) c->OnCollisionEnter(col);
            else c->OnCollisionExit(col);
        });
    }
};

namespace {
// Adds the engine's own filter to a Bullet query callback, in place of Bullet's group bits. Bullet
// asks needsCollision before the exact shape test, so a refused collider cannot hide one behind
// it.
template <class Base>
struct Filtered : Base {
    using Base::Base;
    const PhysicsWorld::Impl* impl = nullptr;
    int mask = -1;
    bool hitTriggers = false;
    const ColliderProxy* exclude = nullptr;
    bool solidOnly = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* p = PhysicsWorld::Impl::ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!p || p == exclude) return false;
        if (!LayerMask::Contains(mask, p->layer)) return false;
        // With solidOnly set, triggers are refused whatever hitTriggers says.
        if (p->trigger && (!hitTriggers || solidOnly)) return false;
        return p->collider->IsActiveAndEnabled();
    }
};

// Every trigger a swept shape passes through.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const ColliderProxy* self = nullptr;
    const PhysicsWorld::Impl* impl = nullptr;
    std::vector<ColliderProxy*> hits;
    // Takes just the triggers that the swept collider would pair with, so layers, attachment and
    // detection settings count here as they do for ordinary contacts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* p = PhysicsWorld::Impl::ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return p && p->trigger && impl->PairWanted(*self, *p);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (auto* p = PhysicsWorld::Impl::ProxyOf(r.m_hitCollisionObject)) hits.push_back(p);
        // Returning the unchanged fraction keeps the sweep at full length, so it goes on past the
        // nearest trigger to the others on the path.
        return m_closestHitFraction;
    }
};
}  // namespace

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) { order = 0; }

// Components that outlive the world must not keep pointers into it, so their proxies are cleared.
// Objects leave the Bullet world before the records are freed, and bodies go while the shapes they
// use still exist.
PhysicsWorld::~PhysicsWorld() {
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

namespace {
// A cleared record from the spares, or a new one when there are none.
template <class T>
std::unique_ptr<T> TakeSpare(std::vector<std::unique_ptr<T>>& spares) {
    // Remove resets a record before storing it, so a spare is as good as a new one.
    if (spares.empty()) return std::make_unique<T>();
    std::unique_ptr<T> p = std::move(spares.back());
    spares.pop_back();
    return p;
}
// Grows a list's room geometrically to at least n.
template <class T>
void ReserveFor(std::vector<T>& list, std::size_t n) {
    // Room for 11 in a list of 10 becomes 20, so adding one at a time does not reallocate every
    // time.
    if (list.capacity() < n) list.reserve(std::max(n, 2 * list.capacity()));
}
}  // namespace

// Registers a collider; a second call does nothing. Just the record is made here. The Bullet shape
// and object are built by the next Sync, which structureDirty also forces on the next query.
void PhysicsWorld::Add(Collider* c) {
    if (c->proxy) return;
    std::unique_ptr<ColliderProxy> p = TakeSpare(impl->spareColliders);
    // Room for every record made so far, so that enabling colliders whose records are spares
    // never grows the list.
    ReserveFor(impl->colliders, impl->colliders.size() + impl->spareColliders.size() + 1);
    p->collider = c;
    p->key = impl->nextKey++;
    c->proxy = p.get();
    impl->colliders.push_back(std::move(p));
    impl->structureDirty = true;
}

// Unregisters a collider and ends its pairs. The proxy pointer is cleared and the record taken off
// the list before callbacks run, so a callback that removes the same collider again returns at
// once.
void PhysicsWorld::Remove(Collider* c) {
    ColliderProxy* p = c->proxy;
    if (!p) return;
    const std::uint32_t key = p->key;
    // Releasing the body also unlinks the shared object, so the Unlink after it finds nothing to
    // do.
    if (p->body) impl->ReleaseBody(*p->body);
    impl->Unlink(*p);
    c->proxy = nullptr;
    auto it = std::find_if(impl->colliders.begin(), impl->colliders.end(), [&](auto& u) { return u.get() == p; });
    std::unique_ptr<ColliderProxy> owned = std::move(*it);
    impl->colliders.erase(it);
    impl->structureDirty = true;

    // The pairs it was part of end now; the other side hears of it while this collider still exists.
    // Their calls may remove colliders in turn, so each removal has its own list.
    ScratchLists<PairState, PhysicsWorld>::Lease ended;
    std::erase_if(impl->touching, [&](const PairState& s) {
        if (s.a != key && s.b != key) return false;
        ended->push_back(s);
        return true;
    });
    for (auto& s : *ended) {
        // Picks the partner; null means it was destroyed and there is no one to tell.
        Collider* other = s.a == key ? s.cb.Get() : s.ca.Get();
        if (!other || other == c) continue;
        if (s.trigger) Impl::TriggerCall(other, c, false);
        else Impl::CollisionCall(other, Impl::MakeCollision(c, Vector3(0.0f)), false);
    }
    *owned = ColliderProxy{};
    // Stored after the callbacks, so a collider enabled by one of them cannot be given this record
    // while it is still in use here.
    impl->spareColliders.push_back(std::move(owned));
}

// Called as a collider wakes, to keep at least one record, used or spare, for each awake collider.
// With 3 records and a fourth collider waking, one spare is made, so enabling that collider later
// need not allocate a record.
void PhysicsWorld::ReserveRecord() {
    ++impl->reservedRecords;
    const std::size_t have = impl->colliders.size() + impl->spareColliders.size();
    if (have < impl->reservedRecords) {
        impl->spareColliders.push_back(std::make_unique<ColliderProxy>());
        ReserveFor(impl->colliders, have + 1);
    }
}

// Drops one spare when there are more records than awake colliders; records in use are not
// touched.
void PhysicsWorld::ReleaseRecord() {
    if (impl->reservedRecords > 0) --impl->reservedRecords;
    if (!impl->spareColliders.empty() &&
        impl->colliders.size() + impl->spareColliders.size() > impl->reservedRecords)
        impl->spareColliders.pop_back();
}

// Works like the collider's Add. The btRigidBody appears once Sync finds a collider on the same
// object to give it a shape.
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
        // Saved so that a body disabled in flight carries on with the same velocity when its next
        // btRigidBody is built.
        b->pendingVelocity = FromBt(p->body->getLinearVelocity());
        b->pendingAngular = FromBt(p->body->getAngularVelocity());
    }
    impl->ReleaseBody(*p);
    // No collider may keep a pointer to a record that is about to be reused. The rebuild also
    // works out mover and detect again.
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

// Pairs are filtered when they form, so a changed matrix makes the next Sync rebuild and relink
// the active colliders.
void PhysicsWorld::MatrixChanged() { impl->everythingDirty = true; }

// Runs one step in a fixed order: sync, note velocities, simulate, write poses back, gather
// touching pairs, compare them with the last step's, deliver. Callbacks come last, when the new
// pair list is in place. The working lists are members, so a callback must not start another step.
void PhysicsWorld::OnPhysicsStep(float dt) {
    Impl& m = *impl;
    if (dt <= 0.0f) return;
    if (m.world.getGravity() != ToBt(Physics::gravity)) m.world.setGravity(ToBt(Physics::gravity));
    m.Sync();

    // Velocities before the step: the impact speed of a collision that happens during it.
    for (auto& cp : m.colliders) {
        ColliderProxy& p = *cp;
        if (!p.inWorld) continue;
        // The solver changes velocities on impact, so they are read beforehand. Movers without a
        // dynamic body get theirs from the pose: 0.1 units since the last step at dt 0.02 is 5
        // units per second.
        if (p.body && !p.body->kinematic) p.preVelocity = FromBt(p.body->body->getLinearVelocity());
        else if (p.mover) p.preVelocity = FromBt(p.object->getWorldTransform().getOrigin() - p.prevPose.getOrigin()) / dt;
        else p.preVelocity = Vector3(0.0f);
    }

    // With no substeps allowed, Bullet takes exactly one step of dt and carries no remainder over.
    m.world.stepSimulation(dt, 0, dt);

    // Dynamic bodies write their pose back to their transforms.
    for (auto& bp : m.bodies) {
        BodyProxy& b = *bp;
        // Kinematic bodies follow their transforms, so nothing is written back for them.
        if (!b.body || b.kinematic || !b.shapeOwner || !b.shapeOwner->inWorld) continue;
        const btTransform& w = b.body->getWorldTransform();
        Transform* t = b.rb->transform();
        const Quaternion r = FromBt(w.getRotation());
        // Undoes PoseOf: an unrotated body at (5, 2, 0) with scale 2 and center (0, 1, 0) puts its
        // object at (5, 0, 0).
        const Vector3 pos = FromBt(w.getOrigin()) - r * (b.shapeOwner->collider->center * t->LossyScale());
        t->SetPositionAndRotation(pos, r);
        // Marks the write as the step's own; otherwise the next Sync would take it for a teleport
        // by the owner.
        b.writtenVersion = t->Version();
        b.shapeOwner->transformVersion = b.writtenVersion;
    }

    // Pairs touching now.
    using Found = FoundPair;
    std::vector<PairState>& now = m.stepNow;
    std::vector<StepEvent>& events = m.stepEvents;
    std::vector<Found>& found = m.stepFound;
    // Pairs touching at once seldom outnumber the colliders: lists with room for that many let a
    // busy step allocate nothing. They grow only when colliders are added, at load and purchases.
    const std::size_t room = m.colliders.size();
    ReserveFor(now, room), ReserveFor(m.touching, room), ReserveFor(found, room), ReserveFor(events, room);
    ReserveFor(m.stepPassed, room);
    now.clear();
    events.clear();
    found.clear();
    const int n = m.dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* man = m.dispatcher.getManifoldByIndexInternal(i);
        ColliderProxy* pa = Impl::ProxyOf(man->getBody0());
        ColliderProxy* pb = Impl::ProxyOf(man->getBody1());
        // Bullet can keep a manifold while bounds overlap, even with no contact in it, so the pair
        // rules are asked again here and the distances below decide.
        if (!pa || !pb || !pa->inWorld || !pb->inWorld || !m.PairWanted(*pa, *pb)) continue;
        const bool trigger = pa->trigger || pb->trigger;
        bool touchingNow = false;
        // Triggers need real overlap. Solids count up to a gap of 0.01, so a resting body with a
        // hair's breadth below it does not switch between touching and not touching.
        for (int k = 0; k < man->getNumContacts(); ++k)
            if (man->getContactPoint(k).getDistance() <= (trigger ? 0.0f : 0.01f)) touchingNow = true;
        if (!touchingNow) continue;
        // Puts the lower key first, the order that PairState and the searches below expect.
        if (pa->key > pb->key) std::swap(pa, pb);
        found.push_back({pa->key, pb->key, man, pa, pb});
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    // Two objects may share more than one manifold; a single entry per pair is kept, so that enter
    // is sent once.
    found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.a == y.a && x.b == y.b; }),
                found.end());
    for (const auto& f : found) now.push_back({f.a, f.b, f.pa->collider, f.pb->collider, f.pa->trigger || f.pb->trigger});

    auto less = [](const PairState& x, const PairState& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    // Looks a pair up by its keys. The list must be sorted by them, and the keys given lower
    // first.
    auto has = [&](const std::vector<PairState>& v, std::uint32_t a, std::uint32_t b) {
        PairState probe;
        probe.a = a, probe.b = b;
        return std::binary_search(v.begin(), v.end(), probe, less);
    };

    // Fast movers that crossed a trigger between two steps without touching it at either.
    std::vector<PairState>& passed = m.stepPassed;
    passed.clear();
    for (auto& cp : m.colliders) {
        ColliderProxy& p = *cp;
        // Bullet sweeps convex shapes only, so movers with a triangle mesh are left out.
        if (!p.inWorld || !p.mover || p.trigger || !p.shape || !p.shape->isConvex()) continue;
        const btTransform cur = p.object->getWorldTransform();
        const btVector3 d = cur.getOrigin() - p.prevPose.getOrigin();
        btVector3 c;
        btScalar radius = 0;
        p.shape->getBoundingSphere(c, radius);
        // With a bounding radius of 0.5, a move of more than 0.25 is swept; shorter ones are left
        // to the ordinary contact test.
        if (d.length() > radius * 0.5f) {
            SweepCollector cb;
            cb.self = &p;
            cb.impl = &m;
            btTransform from = p.prevPose, to = cur;
            // Both ends get the same rotation, so the shape is swept along a straight line without
            // turning.
            from.setRotation(cur.getRotation());
            m.world.convexSweepTest(static_cast<const btConvexShape*>(p.shape.get()), from, to, cb, 0.0f);
            for (ColliderProxy* t : cb.hits) {
                const std::uint32_t a = std::min(p.key, t->key), b = std::max(p.key, t->key);
                // Pairs touching now, or after the last step, get their enter or exit from the
                // comparisons below.
                if (has(now, a, b) || has(m.touching, a, b)) continue;
                PairState s;
                s.a = a, s.b = b;
                s.ca = a == p.key ? p.collider : t->collider;
                s.cb = a == p.key ? t->collider : p.collider;
                s.trigger = true;
                passed.push_back(s);
            }
        }
    }
    // Sorted because delivery searches this list; duplicates are removed because each entry sends
    // an enter and an exit.
    std::sort(passed.begin(), passed.end(), less);
    passed.erase(std::unique(passed.begin(), passed.end(), [](auto& x, auto& y) { return x.a == y.a && x.b == y.b; }),
                 passed.end());

    for (const auto& f : found) {
        if (has(m.touching, f.a, f.b)) continue;
        StepEvent e;
        e.a = f.a, e.b = f.b, e.ca = f.pa->collider, e.cb = f.pb->collider;
        if (f.pa->trigger || f.pb->trigger) {
            e.type = StepEvent::TriggerEnter;
        } else {
            e.type = StepEvent::CollisionEnter;
            e.relA = f.pa->preVelocity - f.pb->preVelocity;
            // Bullet's body order need not match the key order. With flip, f.pa is Bullet's body1,
            // so point and normal are taken the other way round. Either way the point lies on the
            // surface of f.pb and the normal points towards f.pa.
            const bool flip = Impl::ProxyOf(f.manifold->getBody0()) != f.pa;
            for (int k = 0; k < f.manifold->getNumContacts(); ++k) {
                const btManifoldPoint& pt = f.manifold->getContactPoint(k);
                ContactPoint cpnt;
                cpnt.point = FromBt(flip ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
                // Bullet's normal points from B to A: towards body0.
                cpnt.normal = FromBt(flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
                cpnt.separation = pt.getDistance();
                cpnt.thisCollider = f.pa->collider;
                cpnt.otherCollider = f.pb->collider;
                e.contacts.push_back(cpnt);
            }
        }
        events.push_back(std::move(e));
    }
    // Entered and left within one step: both events are queued back to back, and the pair is not
    // stored as touching.
    for (const auto& s : passed) {
        StepEvent e;
        e.type = StepEvent::TriggerEnter;
        e.a = s.a, e.b = s.b, e.ca = s.ca, e.cb = s.cb;
        events.push_back(e);
        e.type = StepEvent::TriggerExit;
        events.push_back(e);
    }
    // Pairs that touched after the last step and no longer do. Relative velocity and contacts keep
    // their zero and empty defaults.
    for (const auto& s : m.touching) {
        if (has(now, s.a, s.b)) continue;
        StepEvent e;
        e.type = s.trigger ? StepEvent::TriggerExit : StepEvent::CollisionExit;
        e.a = s.a, e.b = s.b, e.ca = s.ca, e.cb = s.cb;
        events.push_back(e);
    }
    // Swapped before delivery, so that when a callback removes a collider, Remove edits the new
    // list, which the checks below read.
    m.touching.swap(now);  // the old list is cleared and refilled at the next step
    for (auto& cp : m.colliders)
        if (cp->inWorld) cp->prevPose = cp->object->getWorldTransform();

    // Delivery: after the step, in key order, to both sides. A pair whose collider went away
    // meanwhile was already ended by Remove.
    for (const StepEvent& e : events) {
        // Looked up anew for each event, since an earlier callback may have destroyed either
        // collider.
        Collider* a = e.ca.Get();
        Collider* b = e.cb.Get();
        if (!a || !b) continue;
        switch (e.type) {
            case StepEvent::TriggerEnter:
            case StepEvent::TriggerExit: {
                const bool enter = e.type == StepEvent::TriggerEnter;
                // Remove takes ended pairs out of touching, so an enter whose pair is no longer
                // there is dropped. Pairs that merely passed through were not put in touching and
                // are looked up in passed.
                if (enter && !has(m.touching, e.a, e.b) && !std::binary_search(passed.begin(), passed.end(),
                                                                                PairState{e.a, e.b, {}, {}, true}, less))
                    break;  // ended by a callback before its turn came
                Impl::TriggerCall(a, b, enter);
                // Fetched again because the first side's callback may have destroyed one of them.
                if ((b = e.cb.Get()) && (a = e.ca.Get())) Impl::TriggerCall(b, a, enter);
                break;
            }
            case StepEvent::CollisionEnter:
            case StepEvent::CollisionExit: {
                const bool enter = e.type == StepEvent::CollisionEnter;
                if (enter && !has(m.touching, e.a, e.b)) break;
                Collision ca = Impl::MakeCollision(b, e.relA);
                ca.contacts = e.contacts;
                Impl::CollisionCall(a, ca, enter);
                if ((b = e.cb.Get()) && (a = e.ca.Get())) {
                    Collision cb = Impl::MakeCollision(a, -e.relA);
                    // The second side gets the same points with the normal turned round and the
                    // colliders swapped, so for both sides the normal points towards the one being
                    // told.
                    for (auto pt : e.contacts) {
                        pt.normal = -pt.normal;
                        std::swap(pt.thisCollider, pt.otherCollider);
                        cb.contacts.push_back(pt);
                    }
                    Impl::CollisionCall(b, cb, enter);
                }
                break;
            }
        }
    }
    now.clear(), events.clear(), found.clear(), passed.clear();  // no colliders held past the step
}

// Casts a ray in one of three ways: with `all` it gathers the hits along the ray, with `hit` it
// fills in the nearest, and with neither it just answers whether something was hit. A zero
// direction, or a maxDistance that is zero, negative or NaN, hits nothing.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int mask, bool hitTriggers,
                           RaycastHit* hit, std::vector<RaycastHit>* all) {
    impl->SyncForQuery();
    const Vector3 d = Vec3::Normalize(dir);
    if (d == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    // The default distance is infinite, which would make the end point infinite or NaN, so the ray
    // is cut at 100000 units.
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
            // Bullet gives a hit as a fraction of the ray: 0.25 of a 40 unit ray is 10 units.
            h.distance = cb.m_hitFractions[i] * len;
            all->push_back(h);
        }
        // Bullet reports hits in the order it meets the objects, not by distance.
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
struct ClosestSweep : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
    ClosestSweep(const btVector3& a, const btVector3& b) : Filtered(a, b) {}
    // Returning the fraction unchanged for a refused hit lets the sweep go on looking further
    // along.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;  // touching at the start: not a hit
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};
}  // namespace

// Sweeps a sphere and reports the nearest hit; hit is left untouched when there is none. The
// distance is how far the sphere's centre travelled, not how far away hit.point is.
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
    hit.normal = Vec3::Normalize(FromBt(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * len;
    return true;
}

namespace {
struct OverlapCollector : Filtered<btCollisionWorld::ContactResultCallback> {
    std::vector<ColliderProxy*> hits;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may also report a near miss, with a positive distance.
        if (cp.getDistance() > 0.0f) return 0;
        // Either side may be the probe. It has no user pointer, so ProxyOf returns null for it and
        // just the world's collider is added.
        for (const auto* w : {a, b})
            if (auto* p = PhysicsWorld::Impl::ProxyOf(w->getCollisionObject())) hits.push_back(p);
        return 0;
    }
};
}  // namespace

// Tests a temporary sphere that is not added to the world. Radius 0 is raised to 0.0001, which
// makes it a point test; a negative or NaN radius finds nothing.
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
    // Key order is the order of registration, so the result does not depend on memory addresses.
    // One collider may give several contact points; sorting makes its duplicates neighbours, which
    // unique needs.
    std::sort(cb.hits.begin(), cb.hits.end(), [](auto* x, auto* y) { return x->key < y->key; });
    cb.hits.erase(std::unique(cb.hits.begin(), cb.hits.end()), cb.hits.end());
    for (auto* p : cb.hits) out.push_back(p->collider);
    return out;
}

// Moves the controller by sweeping its capsule to the first solid in the way and sliding on with
// what is left, in at most four sweeps; motion left after that is dropped. Throughout the loop pos
// is the capsule's centre, and the object's position is worked out from it at the end.
int PhysicsWorld::MoveController(CharacterController* cc, const Vector3& motion, bool& grounded) {
    impl->SyncForQuery();
    grounded = false;
    ColliderProxy* self = cc->proxy;
    if (!self || !self->inWorld || !self->shape) {
        // With no object in the world there is nothing to sweep, so the whole motion is applied
        // and no contact is reported.
        cc->transform()->SetPosition(cc->transform()->Position() + motion);
        return CollisionFlags::None;
    }
    const float r = std::max(1e-3f, cc->radius);
    btCapsuleShape capsule(r, std::max(0.0f, cc->height - 2.0f * r));
    const float skin = std::max(0.0f, cc->skinWidth);
    // The least upward part of a normal that counts as ground: a limit of 45 degrees gives 0.707 -
    // 0.001 = 0.706. The margin keeps a slope right at the limit walkable despite rounding.
    const float minGroundY = std::cos(cc->slopeLimit * Mathf::Deg2Rad) - 1e-3f;
    Vector3 pos = cc->transform()->Position() + cc->center;
    Vector3 remaining = motion;
    int flags = CollisionFlags::None;
    for (int iter = 0; iter < 4; ++iter) {
        const float len = Vec3::Magnitude(remaining);
        if (len < 1e-6f) break;
        const Vector3 dir = remaining / len;
        const btTransform from(btQuaternion::getIdentity(), ToBt(pos));
        const btTransform to(btQuaternion::getIdentity(), ToBt(pos + remaining));
        Filtered<btCollisionWorld::ClosestConvexResultCallback> cb(from.getOrigin(), to.getOrigin());
        cb.impl = impl.get();
        // The sweep starts inside the controller's own object, which would otherwise get in its
        // way.
        cb.exclude = self;
        cb.mask = 0;
        // Turns the controller's row of the ignore matrix into a query mask, so it passes through
        // the layers its own layer ignores.
        for (int l = 0; l < 32; ++l)
            if (!LayersIgnore(self->layer, l)) cb.mask |= static_cast<int>(1u << l);
        cb.solidOnly = true;
        impl->world.convexSweepTest(&capsule, from, to, cb, 0.0f);
        if (!cb.hasHit()) {
            pos += remaining;
            break;
        }
        const Vector3 nrm = Vec3::Normalize(FromBt(cb.m_hitNormalWorld));
        // Stops short of the surface by the skin: a hit halfway through a 1 unit move with skin
        // 0.08 gives 0.42. A hit nearer than the skin gives 0 rather than a step backwards.
        const float travel = std::max(0.0f, cb.m_closestHitFraction * len - skin);
        pos += dir * travel;
        if (nrm.y >= minGroundY) {
            flags |= CollisionFlags::Below;
            grounded = true;
        } else if (nrm.y < -0.7f) {
            flags |= CollisionFlags::Above;
        } else {
            flags |= CollisionFlags::Sides;
        }
        Vector3 left = dir * (len - travel);
        // Takes away the part of the leftover that points into the surface: (0.3, -0.2, 0) on a
        // floor with normal (0, 1, 0) becomes (0.3, 0, 0).
        left -= nrm * Vec3::Dot(left, nrm);
        // Walls do not lift the controller: sliding on a steep face keeps only its sideways part.
        if (nrm.y < minGroundY && left.y > 0.0f && motion.y <= 0.0f) left.y = 0.0f;
        remaining = left;
    }
    Transform* t = cc->transform();
    t->SetPosition(pos - cc->center);
    const btTransform pose(btQuaternion::getIdentity(), ToBt(pos));
    // Moves the Bullet object at once, so later queries in the same frame find it here, and the
    // version below tells Sync that this move is done. prevPose stays as it was, so the next step
    // still sees the whole distance.
    self->object->setWorldTransform(pose);
    impl->world.updateSingleAabb(self->object);
    self->transformVersion = t->Version();
    return flags;
}

void PhysicsWorld::ColliderBounds(const Collider* c, Vector3& min, Vector3& max) {
    impl->SyncForQuery();
    const ColliderProxy* p = c->proxy;
    if (!p || !p->object || !p->shape) {
        // Without a built object the bounds shrink to the object's position.
        min = max = c->transform()->Position();
        return;
    }
    btVector3 a, b;
    p->shape->getAabb(p->object->getWorldTransform(), a, b);
    min = FromBt(a);
    max = FromBt(b);
}

// Bullet answers for convex shapes. For other shapes, or with no object, the point is clamped to
// the bounding box, which is an approximation.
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
    struct One : btCollisionWorld::ContactResultCallback {
        bool inside = false, any = false;
        btVector3 onShape{0, 0, 0};
        const btCollisionObject* target = nullptr;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            any = true;
            inside = cp.getDistance() < 0;
            // Bullet may pass the pair in either order, so the side that is the target is looked
            // up.
            onShape = a->getCollisionObject() == target ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB();
            return 0;
        }
    } cb;
    cb.target = p->object;
    // By default just touching pairs are reported; the large threshold makes Bullet report a
    // distant one too.
    cb.m_closestDistanceThreshold = 1.0e6f;
    impl->world.contactPairTest(p->object, &probe, cb);
    if (!cb.any || cb.inside) return point;
    return FromBt(cb.onShape);
}

// While no btRigidBody exists, the pending value is the body's velocity.
Vector3 PhysicsWorld::Velocity(const Rigidbody* b) const {
    if (b->proxy && b->proxy->body) return FromBt(b->proxy->body->getLinearVelocity());
    return b->pendingVelocity;
}
void PhysicsWorld::SetVelocity(Rigidbody* b, const Vector3& v) {
    // Stored even when the body exists, since a btRigidBody built later starts from the pending
    // value.
    b->pendingVelocity = v;
    if (b->proxy && b->proxy->body) b->proxy->body->setLinearVelocity(ToBt(v));
}
Vector3 PhysicsWorld::AngularVelocity(const Rigidbody* b) const {
    if (b->proxy && b->proxy->body) return FromBt(b->proxy->body->getAngularVelocity());
    return b->pendingAngular;
}
void PhysicsWorld::SetAngularVelocity(Rigidbody* b, const Vector3& w) {
    b->pendingAngular = w;
    if (b->proxy && b->proxy->body) b->proxy->body->setAngularVelocity(ToBt(w));
}

// Applies a force or torque, through the centre of mass or at the world point `at`. The sync first
// builds a body that was just added. A kinematic body, or one with no collider to shape it,
// ignores the call.
void PhysicsWorld::ApplyForce(Rigidbody* b, const Vector3& f, const Vector3* at, bool torque, int mode) {
    impl->SyncForQuery();
    if (!b->proxy || !b->proxy->body || b->proxy->kinematic) return;
    btRigidBody* body = b->proxy->body.get();
    const float mass = body->getInvMass() > 0 ? 1.0f / body->getInvMass() : 0.0f;
    const auto m = static_cast<ForceMode>(mode);
    btVector3 v = ToBt(f);
    // For a push through the centre the factor cancels Bullet's division by mass: VelocityChange 3
    // on mass 2 becomes impulse 6, which changes the velocity by 3.
    if (m == ForceMode::Acceleration || m == ForceMode::VelocityChange) v *= mass;
    const bool impulse = m == ForceMode::Impulse || m == ForceMode::VelocityChange;
    if (torque) {
        if (impulse) body->applyTorqueImpulse(v);
        else body->applyTorque(v);
        return;
    }
    // Bullet wants the point relative to the centre of mass; an offset push also makes the body
    // spin.
    const btVector3 rel = at ? ToBt(*at) - body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    if (impulse) body->applyImpulse(v, rel);
    else body->applyForce(v, rel);
}

std::size_t PhysicsWorld::TouchingPairCount() const { return impl->touching.size(); }

// Folds the exact bits of each built body's position, rotation and linear velocity into one
// number, in list order. The same bodies registered in another order, or 0 in place of -0, give a
// different value.
std::uint64_t PhysicsWorld::StateHash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        for (int i = 0; i < 4; ++i) {
            // Bytes are taken lowest first by shifting, so the machine's byte order does not
            // matter.
            h ^= (u >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    for (const auto& b : impl->bodies) {
        if (!b->body) continue;
        const btTransform& t = b->body->getWorldTransform();
        for (int i = 0; i < 3; ++i) mix(t.getOrigin()[i]);
        const btQuaternion q = t.getRotation();
        mix(q.x()), mix(q.y()), mix(q.z()), mix(q.w());
        for (int i = 0; i < 3; ++i) mix(b->body->getLinearVelocity()[i]);
    }
    return h;
}

// ---- Physics statics ----

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

namespace {
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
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
    return !OverlapSphere(position, radius, layerMask, q).empty();
}
// Sets or clears both rows, since LayersIgnore reads just one: ignoring layers 8 and 9 sets bit 9
// of row 8 and bit 8 of row 9. An existing world is told, so that pairs already formed are judged
// again.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("[Physics] IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (ignore) {
        gIgnoreMatrix[ua] |= 1u << b;
        gIgnoreMatrix[ub] |= 1u << a;
    } else {
        gIgnoreMatrix[ua] &= ~(1u << b);
        gIgnoreMatrix[ub] &= ~(1u << a);
    }
    if (World* w = World::TryCurrent())
        if (auto* pw = w->Find<PhysicsWorld>()) pw->MatrixChanged();
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return LayersIgnore(a, b); }
void Physics::ResetCollisionMatrix() {
    gIgnoreMatrix.fill(0);
    if (World* w = World::TryCurrent())
        if (auto* pw = w->Find<PhysicsWorld>()) pw->MatrixChanged();
}
// Runs a full sync even if this frame has already had one.
void Physics::SyncTransforms() { PhysicsWorld::Instance().Sync(); }

}  // namespace engine
