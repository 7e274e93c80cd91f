#include "platform/kits/vehicles/CarController.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// The share of the engine's pull left at a fraction of top speed: nearly all of it until close
// to the top, so the car feels quick, then none at the top.
float Pull(float fractionOfTop) {
    if (fractionOfTop <= 0.0f) return 1.0f;
    return Mathf::Clamp01(1.0f - fractionOfTop * fractionOfTop * fractionOfTop);
}
constexpr float kFrontBrakeShare = 0.6f;
constexpr float kReversePull = 0.6f;
}  // namespace

RaycastVehicle* CarController::Vehicle() const { return vehicle.Get(); }
Rigidbody* CarController::Body() const { return body.Get(); }

void CarController::Awake() {
    vehicle = GetComponent<RaycastVehicle>();
    body = GetComponent<Rigidbody>();
    if (!vehicle || !body) Log::Warning("[Vehicle] \"" + Name() + "\" needs a RaycastVehicle and a Rigidbody to drive");
}

void CarController::SetInput(float throttleInput, float steerInput, float brakeInput, bool handbrakeInput) {
    // NaN from a broken input source must not reach the physics.
    auto clean = [](float v, float lo) { return std::isfinite(v) ? Mathf::Clamp(v, lo, 1.0f) : 0.0f; };
    throttle = clean(throttleInput, -1.0f);
    steer = clean(steerInput, -1.0f);
    brake = clean(brakeInput, 0.0f);
    handbrake = handbrakeInput;
}

void CarController::FixedUpdate() {
    RaycastVehicle* v = vehicle.Get();
    Rigidbody* rb = body.Get();
    if (!v || !rb || rb->isKinematic) return;
    const float dt = Time::fixedDeltaTime;
    Transform* t = transform();
    const Vector3 forward = t->Forward();
    const Vector3 up = t->Up();
    const Vector3 velocity = rb->Velocity();
    forwardSpeed = Vec3::Dot(velocity, forward);

    // Pedals: pushing against the motion brakes first, then drives the other way.
    float engine = 0.0f;
    float brakeForce = brake * maxBrakeForce;
    if (throttle > 0.01f) {
        if (forwardSpeed < -1.0f) brakeForce = std::max(brakeForce, throttle * maxBrakeForce);
        else engine = throttle * maxEngineForce * Pull(forwardSpeed / std::max(1.0f, maxSpeed));
    } else if (throttle < -0.01f) {
        if (forwardSpeed > 1.0f) brakeForce = std::max(brakeForce, -throttle * maxBrakeForce);
        else engine = throttle * maxEngineForce * kReversePull * Pull(-forwardSpeed / std::max(1.0f, maxReverseSpeed));
    }
    if (engine == 0.0f && brakeForce == 0.0f)
        brakeForce = std::fabs(forwardSpeed) < 0.5f ? 0.3f * maxBrakeForce : coastBrakeForce;

    const float speedShare = Mathf::Clamp01(std::fabs(forwardSpeed) / std::max(1.0f, maxSpeed));
    const float limit = Mathf::Lerp(maxSteerAngle, steerAngleAtMaxSpeed, speedShare);
    steerAngle = Mathf::MoveTowards(steerAngle, steer * limit, steerSpeed * dt);

    int driven = 0, fronts = 0, rears = 0;
    for (int i = 0; i < v->WheelCount(); ++i) {
        const bool front = v->Wheel(i).front;
        (front ? fronts : rears) += 1;
        if (drive == Drive::All || (drive == Drive::Front) == front) ++driven;
    }
    for (int i = 0; i < v->WheelCount(); ++i) {
        RaycastVehicle::WheelSettings& w = v->Wheel(i);
        const bool front = w.front;
        const bool isDriven = drive == Drive::All || (drive == Drive::Front) == front;
        // The handbrake locks the rear: no drive there while it is held.
        const bool locked = handbrake && !front;
        v->SetEngineForce(i, isDriven && !locked && driven > 0 ? engine / static_cast<float>(driven) : 0.0f);
        float b = front ? (fronts > 0 ? brakeForce * kFrontBrakeShare / static_cast<float>(fronts) : 0.0f)
                        : (rears > 0 ? brakeForce * (1.0f - kFrontBrakeShare) / static_cast<float>(rears) : 0.0f);
        if (locked) b += handbrakeForce / static_cast<float>(std::max(1, rears));
        v->SetBrake(i, b);
        v->SetSteering(i, front ? steerAngle : 0.0f);
        w.frictionSlip = locked ? driftGrip : grip;
    }

    if (downforce > 0.0f) rb->AddForce(-up * (downforce * forwardSpeed * forwardSpeed));
    // Turn a tipped car back towards upright, and calm its roll and pitch.
    const Vector3 tilt = Vec3::Cross(up, Vec3::up);
    const Vector3 spin = rb->AngularVelocity();
    const Vector3 rollPitch = spin - up * Vec3::Dot(spin, up);
    const float airborne = v->GroundedWheelCount() == 0 ? 2.0f : 1.0f;
    rb->AddTorque((tilt * uprightStrength * airborne - rollPitch * 0.5f) * rb->mass);
}

}  // namespace engine
