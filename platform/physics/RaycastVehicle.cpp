#include "platform/physics/RaycastVehicle.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/BulletAccess.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Exactly where a segment from `from` to `to` enters a box: Bullet's own test of convex shapes
// iterates towards the surface, and on a ground slab hundreds of metres wide it lands centimetres
// off, which a suspension feels as a bumpy road.
bool SegmentIntoBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                    btScalar& fraction, btVector3& normal) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 a = pose.invXform(from), b = pose.invXform(to);
    const btVector3 d = b - a;
    btScalar enter = 0, leave = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        btScalar s = -1;
        if (t0 > t1) std::swap(t0, t1), s = 1;
        if (t0 > enter) enter = t0, axis = i, sign = s;
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // starts inside: no surface to stand on
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    fraction = enter;
    normal = pose.getBasis() * n;
    return true;
}

// Wheel rays see what the body would touch: not the body itself, not what rides with it, not
// triggers, not layers the body ignores.
struct WheelRaycaster final : btVehicleRaycaster {
    btDiscreteDynamicsWorld* world = nullptr;
    const btRigidBody* self = nullptr;
    int layer = 0;

    struct Closest final : btCollisionWorld::ClosestRayResultCallback {
        Closest(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
        const btRigidBody* self = nullptr;
        int layer = 0;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (bullet::PassesThrough(o, self, layer) || !ClosestRayResultCallback::needsCollision(proxy)) return false;
            if (o->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
            // Boxes are met here, exactly; Bullet is told to leave them.
            auto& me = const_cast<Closest&>(*this);
            btScalar f = 0;
            btVector3 n;
            if (SegmentIntoBox(*static_cast<const btBoxShape*>(o->getCollisionShape()), o->getWorldTransform(),
                               m_rayFromWorld, m_rayToWorld, f, n) &&
                f < m_closestHitFraction) {
                me.m_closestHitFraction = f;
                me.m_collisionObject = o;
                me.m_hitNormalWorld = n;
                me.m_hitPointWorld = m_rayFromWorld.lerp(m_rayToWorld, f);
            }
            return false;
        }
    };

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Closest cb(from, to);
        cb.self = self;
        cb.layer = layer;
        world->rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.length2() > 0 ? cb.m_hitNormalWorld.normalized()
                                                                      : btVector3(0, 1, 0);
        result.m_distFraction = cb.m_closestHitFraction;
        return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }
};

// The first enabled collider on the object: the shape the physics world gives its body.
const Collider* BodyShape(const GameObject& go) {
    for (const auto& c : go.Components())
        if (auto* col = dynamic_cast<const Collider*>(c.get());
            col && col->Enabled() && col->GetKind() != Collider::Kind::Controller)
            return col;
    return nullptr;
}

}  // namespace

// Stepped by Bullet inside the world's step, as one of its actions, after the bodies moved.
struct RaycastVehicle::Impl final : btActionInterface {
    RaycastVehicle* owner = nullptr;
    btDiscreteDynamicsWorld* addedTo = nullptr;
    btRigidBody* chassis = nullptr;
    WheelRaycaster raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    void updateAction(btCollisionWorld*, btScalar dt) override { owner->Step(static_cast<float>(dt)); }
    void debugDraw(btIDebugDraw*) override {}
};

RaycastVehicle::RaycastVehicle() : impl(std::make_unique<Impl>()) { impl->owner = this; }

RaycastVehicle::~RaycastVehicle() {
    if (impl->addedTo)
        if (World* w = World::TryCurrent())
            if (auto* pw = w->Find<PhysicsWorld>(); pw && &bullet::WorldOf(*pw) == impl->addedTo)
                impl->addedTo->removeAction(impl.get());
}

int RaycastVehicle::AddWheel(const WheelSettings& wheel) {
    wheels.push_back(wheel);
    WheelState s;
    s.suspensionLength = wheel.suspensionRestLength;
    state.push_back(s);
    impl->vehicle.reset();  // rebuilt with the new wheel at the next step
    return static_cast<int>(wheels.size()) - 1;
}

RaycastVehicle::WheelSettings& RaycastVehicle::Wheel(int index) {
    static WheelSettings none;
    if (!Valid(index)) {
        Log::Error("[Vehicle] no wheel " + std::to_string(index) + " on \"" + Name() + "\"");
        none = WheelSettings{};
        return none;
    }
    return wheels[static_cast<std::size_t>(index)];
}

void RaycastVehicle::SetEngineForce(int wheel, float newtons) {
    if (Valid(wheel)) state[static_cast<std::size_t>(wheel)].engineForce = newtons;
}
void RaycastVehicle::SetBrake(int wheel, float newtons) {
    if (Valid(wheel)) state[static_cast<std::size_t>(wheel)].brake = std::max(0.0f, newtons);
}
void RaycastVehicle::SetSteering(int wheel, float degrees) {
    if (Valid(wheel)) state[static_cast<std::size_t>(wheel)].steering = degrees;
}
float RaycastVehicle::Steering(int wheel) const {
    return Valid(wheel) ? state[static_cast<std::size_t>(wheel)].steering : 0.0f;
}
bool RaycastVehicle::IsGrounded(int wheel) const {
    return Valid(wheel) && state[static_cast<std::size_t>(wheel)].grounded;
}
int RaycastVehicle::GroundedWheelCount() const {
    int n = 0;
    for (const auto& s : state) n += s.grounded ? 1 : 0;
    return n;
}
float RaycastVehicle::WheelRotation(int wheel) const {
    return Valid(wheel) ? state[static_cast<std::size_t>(wheel)].rotation * Mathf::Rad2Deg : 0.0f;
}
float RaycastVehicle::SuspensionLength(int wheel) const {
    return Valid(wheel) ? state[static_cast<std::size_t>(wheel)].suspensionLength : 0.0f;
}
Vector3 RaycastVehicle::ContactPoint(int wheel) const {
    return Valid(wheel) ? state[static_cast<std::size_t>(wheel)].contact : Vector3(0.0f);
}
float RaycastVehicle::SkidInfo(int wheel) const {
    return Valid(wheel) ? state[static_cast<std::size_t>(wheel)].skid : 1.0f;
}

Vector3 RaycastVehicle::WheelLocalPosition(int wheel) const {
    if (!Valid(wheel)) return Vector3(0.0f);
    const auto i = static_cast<std::size_t>(wheel);
    const float sy = std::max(1e-4f, std::fabs(transform()->LossyScale().y));
    return wheels[i].connectionPoint + Vec3::down * (state[i].suspensionLength / sy);
}

Quaternion RaycastVehicle::WheelLocalRotation(int wheel) const {
    if (!Valid(wheel)) return Quat::identity;
    const auto i = static_cast<std::size_t>(wheel);
    return Quat::AngleAxis(state[i].steering, Vec3::up) * Quat::AngleAxis(WheelRotation(wheel), Vec3::right);
}

void RaycastVehicle::OnEnable() {
    body = GetComponent<Rigidbody>();
    if (!body) Log::Warning("[Vehicle] \"" + Name() + "\" has no Rigidbody to ride on");
    btDiscreteDynamicsWorld& world = bullet::WorldOf(PhysicsWorld::Instance());
    if (impl->addedTo != &world) {
        if (impl->addedTo) impl->addedTo->removeAction(impl.get());
        world.addAction(impl.get());
        impl->addedTo = &world;
    }
}

void RaycastVehicle::OnDisable() {
    if (impl->addedTo)
        if (World* w = World::TryCurrent())
            if (auto* pw = w->Find<PhysicsWorld>(); pw && &bullet::WorldOf(*pw) == impl->addedTo)
                impl->addedTo->removeAction(impl.get());
    impl->addedTo = nullptr;
    // The body goes out of the world with the object; the next enable starts from its new body.
    impl->vehicle.reset();
    impl->chassis = nullptr;
    for (auto& s : state) s.grounded = false;
}

void RaycastVehicle::Step(float dt) {
    Rigidbody* rb = body.Get();
    btRigidBody* chassis = rb && rb->IsActiveAndEnabled() ? bullet::BodyOf(*rb) : nullptr;
    if (!chassis || chassis->getInvMass() == 0.0f || wheels.empty()) {
        impl->vehicle.reset();
        impl->chassis = nullptr;
        speedKmh = 0.0f;
        for (auto& s : state) s.grounded = false;
        return;
    }
    if (chassis != impl->chassis || !impl->vehicle) {
        // The physics world (re)built the body: hang the wheels on the new one.
        impl->chassis = chassis;
        impl->raycaster.world = impl->addedTo;
        impl->raycaster.self = chassis;
        btRaycastVehicle::btVehicleTuning tuning;
        impl->vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, &impl->raycaster);
        impl->vehicle->setCoordinateSystem(0, 1, 2);
        const Collider* shape = BodyShape(*gameObject());
        const Vector3 scale = transform()->LossyScale();
        const Vector3 centre = shape ? shape->center : Vector3(0.0f);
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            const WheelSettings& w = wheels[i];
            // With the axle along -x, a positive engine force drives along +z and a positive
            // steering angle turns towards +x, the game's forward and right.
            btWheelInfo& info = impl->vehicle->addWheel(ToBt((w.connectionPoint - centre) * scale), btVector3(0, -1, 0),
                                                        btVector3(-1, 0, 0), w.suspensionRestLength, w.radius,
                                                        tuning, w.front);
            info.m_rotation = state[i].rotation;
        }
    }
    impl->raycaster.layer = gameObject()->Layer();
    btRaycastVehicle& v = *impl->vehicle;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const WheelSettings& w = wheels[i];
        btWheelInfo& info = v.getWheelInfo(static_cast<int>(i));
        info.m_suspensionStiffness = suspensionStiffness;
        info.m_wheelsDampingCompression = dampingCompression;
        info.m_wheelsDampingRelaxation = dampingRelaxation;
        info.m_maxSuspensionForce = maxSuspensionForce;
        info.m_rollInfluence = rollInfluence;
        info.m_frictionSlip = w.frictionSlip;
        info.m_wheelsRadius = std::max(0.01f, w.radius);
        info.m_suspensionRestLength1 = std::max(0.0f, w.suspensionRestLength);
        info.m_maxSuspensionTravelCm = std::max(0.0f, w.maxSuspensionTravel) * 100.0f;
        info.m_engineForce = state[i].engineForce;
        // Bullet takes the brake as the largest impulse of one step.
        info.m_brake = state[i].brake * dt;
        v.setSteeringValue(state[i].steering * Mathf::Deg2Rad, static_cast<int>(i));
    }
    v.updateVehicle(dt);
    speedKmh = static_cast<float>(v.getCurrentSpeedKmHour());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const btWheelInfo& info = v.getWheelInfo(static_cast<int>(i));
        WheelState& s = state[i];
        s.rotation = std::fmod(static_cast<float>(info.m_rotation), 2.0f * Mathf::PI * 1024.0f);
        s.suspensionLength = static_cast<float>(info.m_raycastInfo.m_suspensionLength);
        s.grounded = info.m_raycastInfo.m_isInContact;
        s.skid = static_cast<float>(info.m_skidInfo);
        s.contact = FromBt(info.m_raycastInfo.m_contactPointWS);
    }
}

namespace {
struct SensorSweep final : btCollisionWorld::ClosestConvexResultCallback {
    SensorSweep(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
    const btRigidBody* self = nullptr;
    int layer = 0;
    int mask = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Static geometry is not something to stop behind (and wide slabs would only blur the cast).
        if ((o->getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT) || bullet::PassesThrough(o, self, layer))
            return false;
        const Collider* c = bullet::ColliderOf(o);
        return c && c->IsActiveAndEnabled() && LayerMask::Contains(mask, c->gameObject()->Layer());
    }
};
}  // namespace

bool RaycastVehicle::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                int layerMask, RaycastHit& hit) const {
    const Vector3 d = Vec3::Normalize(direction);
    if (d == Vector3(0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    World* w = World::TryCurrent();
    PhysicsWorld* pw = w ? w->Find<PhysicsWorld>() : nullptr;
    if (!pw) return false;
    const Rigidbody* rb = body.Get();
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * std::min(maxDistance, 1.0e4f)));
    SensorSweep cb(from.getOrigin(), to.getOrigin());
    cb.self = rb ? bullet::BodyOf(*rb) : nullptr;
    cb.layer = gameObject()->Layer();
    cb.mask = layerMask;
    bullet::WorldOf(*pw).convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.hasHit()) return false;
    hit.collider = bullet::ColliderOf(cb.m_hitCollisionObject);
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = Vec3::Normalize(FromBt(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * std::min(maxDistance, 1.0e4f);
    return hit.collider != nullptr;
}

void RaycastVehicle::LateUpdate() {
    for (int i = 0; i < WheelCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        WheelState& s = state[k];
        if (wheels[k].visual != s.visualSeen) {
            s.visualSeen = wheels[k].visual;
            s.visual = wheels[k].visual ? wheels[k].visual->gameObject() : nullptr;
        }
        GameObject* visual = s.visual.Get();
        if (!visual) continue;
        visual->transform()->SetLocalPosition(WheelLocalPosition(i));
        visual->transform()->SetLocalRotation(WheelLocalRotation(i));
    }
}

}  // namespace engine
