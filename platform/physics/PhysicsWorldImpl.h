#pragma once
// The Bullet side of PhysicsWorld, shared by the room's .cpp files and by nothing else: the
// records kept per collider and body, a step's pairs and events, and the world they live in.
// Only this room includes it, so Bullet's headers stay out of everything the game includes.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Component;
class GameObject;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// Bullet's convex casts now and then report the surface normal the wrong way round (a floor hit
// from above coming back as pointing down). A sweep can only meet a surface it moves into, so the
// normal is turned to face against the sweep.
inline Vector3 AgainstSweep(const Vector3& normal, const Vector3& direction) {
    return glm::dot(normal, direction) > 0.0f ? -normal : normal;
}

// The collision matrix of Physics::IgnoreLayerCollision, one for every world as the layer names
// are: bit j of row i set when layers i and j ignore each other.
extern std::array<std::uint32_t, 32> gLayerIgnoreMatrix;

inline bool LayersIgnore(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (gLayerIgnoreMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
}

// A cleared record from the spares, or a new one when there are none.
template <class T>
std::unique_ptr<T> TakeSpare(std::vector<std::unique_ptr<T>>& spares) {
    if (spares.empty()) return std::make_unique<T>();
    std::unique_ptr<T> p = std::move(spares.back());
    spares.pop_back();
    return p;
}

// Grows a list's room geometrically to at least n.
template <class T>
void ReserveFor(std::vector<T>& list, std::size_t n) {
    if (list.capacity() < n) list.reserve(std::max(n, 2 * list.capacity()));
}

struct BodyProxy;

struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint32_t key = 0;
    std::unique_ptr<btCollisionShape> shape;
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

    std::uint32_t transformVersion = ~0u;
    btTransform prevPose = btTransform::getIdentity();
    Vector3 preVelocity{0.0f};
    bool inWorld = false;
};

struct BodyProxy {
    Rigidbody* rb = nullptr;
    std::uint32_t key = 0;
    std::unique_ptr<btRigidBody> body;
    ColliderProxy* shapeOwner = nullptr;
    float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
    bool kinematic = false, useGravity = true, detect = true;
    int constraints = -1;
    Vector3 gravity{0.0f};
    std::uint32_t writtenVersion = ~0u;
};

struct PairState {
    std::uint32_t a = 0, b = 0;  // proxy keys, a < b
    Ref<Collider> ca, cb;
    bool trigger = false;
};

// Pair lists are kept sorted by keys, so that events go out in a repeatable order.
inline bool PairLess(const PairState& x, const PairState& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }

inline bool HasPair(const std::vector<PairState>& sorted, std::uint32_t a, std::uint32_t b) {
    PairState probe;
    probe.a = a, probe.b = b;
    return std::binary_search(sorted.begin(), sorted.end(), probe, PairLess);
}

struct StepEvent {
    enum Type { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } type;
    std::uint32_t a, b;
    Ref<Collider> ca, cb;
    Vector3 relA{0.0f};  // a's velocity minus b's
    std::vector<ContactPoint> contacts;  // as seen from a
};

struct FoundPair {
    std::uint32_t a, b;
    const btPersistentManifold* manifold;
    ColliderProxy *pa, *pb;
};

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

    Impl();

    static ColliderProxy* ProxyOf(const btCollisionObject* o) {
        return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
    }
    Collider* ColliderOf(const btCollisionObject* o) const {
        auto* p = ProxyOf(o);
        return p ? p->collider : nullptr;
    }

    // ---- The world's records and which pairs exist (PhysicsWorld.cpp) ----
    bool PairWanted(const ColliderProxy& a, const ColliderProxy& b) const {
        if (&a == &b || a.go == b.go) return false;
        if (a.attached && a.attached == b.attached) return false;
        if (!a.detect || !b.detect) return false;
        if (LayersIgnore(a.layer, b.layer)) return false;
        if (a.trigger || b.trigger) return a.mover || b.mover;
        return a.dynamic || b.dynamic || (a.controller && b.mover) || (b.controller && a.mover);
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    BodyProxy* Find(const Rigidbody* b) const;
    void Link(ColliderProxy& p);
    void Unlink(ColliderProxy& p);
    // Takes a body out of the world; the collider that was its shape is rebuilt at the next sync.
    void ReleaseBody(BodyProxy& b);

    // ---- Shapes from colliders (PhysicsWorldShapes.cpp) ----
    // Every field that shapes the Bullet object, so that a change of any of them rebuilds it.
    static std::array<float, 11> ShapeKeyOf(const Collider& c, const Vector3& scale, std::uint32_t& meshVersion,
                                           bool& convex);
    static void BuildShape(ColliderProxy& p, const Vector3& scale);
    static bool IsTriangleMesh(const ColliderProxy& p) {
        return p.shape && p.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    }

    // ---- Bringing Bullet in line with the components (PhysicsWorldSync.cpp) ----
    static btTransform PoseOf(const ColliderProxy& p);
    // Chooses each body's shape and each collider's role after components came or went.
    void ResolveStructure();
    void RebuildObject(ColliderProxy& p);
    void Sync();
    // Queries sync at most once per frame and fixed step, or again after components came or went.
    void SyncForQuery();

    // ---- Bodies (PhysicsWorldBodies.cpp) ----
    // Makes the rigid body of the collider that is its body's shape; `flags` are its collision flags so far.
    void BuildBody(ColliderProxy& p, const btTransform& pose, int flags);
    void ApplyBodyTunables(BodyProxy& b);

    // ---- The step (PhysicsWorldStep.cpp) ----
    void KeepPreStepVelocities(float dt);
    void WriteBackBodies();
    void ReserveStepLists();
    void KeepPoses();
    void ClearStepLists();

    // ---- Contacts of a step (PhysicsWorldContacts.cpp) ----
    // The wanted pairs Bullet's manifolds show touching, into stepFound and stepNow.
    void CollectTouching();
    // Triggers that fast movers crossed between two steps without touching them at either.
    void CollectPassedTriggers();
    // Enters and exits against the last step's pairs, into stepEvents; stepNow becomes touching.
    void MakeStepEvents();

    // ---- Event delivery (PhysicsWorldEvents.cpp) ----
    // To every component of an active object, each taken by ref so a callback may remove the next.
    static void Deliver(GameObject* go, const std::function<void(Component*)>& call);
    // To the collider's object and, when it differs, the object of the body it moves with.
    static void DeliverToSide(Collider* self, const std::function<void(Component*)>& call);
    static void TriggerCall(Collider* self, Collider* other, bool enter);
    static Collision MakeCollision(Collider* other, const Vector3& relative);
    static void CollisionCall(Collider* self, const Collision& col, bool enter);
    void DeliverStepEvents();
    // Ends every pair of a collider that goes away: the other side hears it at once.
    void EndPairsOf(std::uint32_t key, Collider* leaving);
};

// Queries and the character mover see only enabled colliders of the layers asked for, and
// trigger volumes only when asked to.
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
        if (p->trigger && (!hitTriggers || solidOnly)) return false;
        return p->collider->IsActiveAndEnabled();
    }
};

}  // namespace engine
