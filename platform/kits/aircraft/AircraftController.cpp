#include "platform/kits/aircraft/AircraftController.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr float kGroundReach = 500.0f;  // metres the altimeter looks down
constexpr float kOnGround = 0.15f;      // metres of altitude that still count as on the wheels

float Unit(float v) {
    return Mathf::Clamp(v, -1.0f, 1.0f);
}

}  // namespace

void AircraftController::Move(float r, float p, float y, float t) {
    roll = Unit(r);
    pitch = Unit(p);
    yaw = Unit(y);
    throttleChange = Unit(t);
}

float AircraftController::BankAngle() const {
    return std::asin(Mathf::Clamp(-transform()->Right().y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

void AircraftController::MeasureGround() {
    altitude = kGroundReach;
    const Vector3 origin = transform()->Position();
    for (const RaycastHit& hit :
         Physics::RaycastAll(origin, Vec3::down, kGroundReach + wheelHeight, groundMask, QueryTriggerInteraction::Ignore)) {
        const Transform* t = hit.transform();
        if (t && t->IsChildOf(transform())) continue;  // our own fuselage and wheels
        altitude = std::max(0.0f, hit.distance - wheelHeight);
        break;
    }
    grounded = altitude <= kOnGround;
}

void AircraftController::FixedUpdate() {
    Rigidbody* rb = body.Get(*this, "[Aircraft]");
    if (!rb) return;
    usedRoll = roll;
    usedPitch = pitch;
    usedYaw = yaw;
    const float change = throttleChange;
    roll = pitch = yaw = throttleChange = 0.0f;  // each step needs its own controls
    if (rb->isKinematic) return;  // parked

    const float dt = Time::fixedDeltaTime;
    throttle = Mathf::Clamp01(throttle + change * throttleRate * dt);
    MeasureGround();

    const Quaternion attitude = transform()->Rotation();
    const Vector3 nose = attitude * Vec3::forward, up = attitude * Vec3::up;
    const Vector3 velocity = rb->Velocity();
    const float speed = Vec3::Magnitude(velocity);
    forwardSpeed = std::max(0.0f, Vec3::Dot(velocity, nose));
    const float speedShare = takeOffSpeed > 0.0f ? forwardSpeed / takeOffSpeed : 1.0f;
    const float liftShare = std::min(1.0f, speedShare * speedShare);

    // The nose above the flight path (the air coming from below) lifts more.
    const float attack = speed > 1.0f ? std::atan2(-Vec3::Dot(velocity, up), forwardSpeed) * Mathf::Rad2Deg : 0.0f;
    const float weight = Vec3::Magnitude(Physics::gravity);
    const float lift = weight * liftShare * Mathf::Clamp(1.0f + Mathf::Clamp(attack, -15.0f, 15.0f) * liftPerDegree, 0.0f, maxLift);
    const Vector3 thrust = nose * (throttle * maxThrust);
    const Vector3 drag = -velocity * (dragCoefficient * speed);
    rb->AddForce(thrust + up * lift + drag, ForceMode::Acceleration);

    if (!grounded && speed > 1.0f) {
        // Arcade flight: the path swings round to the nose, faster the better the wings fly.
        const Vector3 path = velocity / speed;
        const Vector3 turned = Vec3::Slerp(path, nose, Mathf::Clamp01(alignment * liftShare * dt));
        rb->SetVelocity(turned * speed);
    }

    const float authority = Mathf::Clamp01(speedShare);
    Vector3 rates{0.0f};  // degrees per second about the plane's own axes (x nose down, y right, z left wing down)
    if (grounded) {
        // On the wheels: the nose comes up only near flying speed, no banking, the nose wheel steers.
        rates.x = -usedPitch * pitchRate * authority * authority;
        rates.y = usedYaw * groundSteerRate * Mathf::Clamp01(forwardSpeed / 3.0f);
    } else {
        const float bank = BankAngle();
        rates.x = -usedPitch * pitchRate * authority;
        rates.y = usedYaw * yawRate * authority + std::sin(bank * Mathf::Deg2Rad) * bankTurnRate * authority;
        rates.z = -usedRoll * rollRate * authority;
        if (std::fabs(usedRoll) < 0.05f) rates.z += bank * autoLevel;
    }
    const Vector3 wanted = attitude * (rates * Mathf::Deg2Rad);
    const Vector3 now = rb->AngularVelocity();
    rb->SetAngularVelocity(Vec3::Lerp(now, wanted, 1.0f - std::exp(-controlResponse * dt)));
}

}  // namespace engine
