#include "platform/kits/helicopter/HelicopterControl.h"

#include "platform/input/Input.h"
#include "platform/kits/flight/FlightControls.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

float Unit(float v) {
    return Mathf::Clamp(v, -1.0f, 1.0f);
}

// The angular velocity (radians per second, world axes) that turns `from` into `to` in 1/rate s.
Vector3 TurnTowards(const Quaternion& from, const Quaternion& to, float rate) {
    Quaternion d = to * Quat::Inverse(from);
    if (d.w < 0.0f) d = -d;  // the short way round
    const float angle = 2.0f * std::acos(Mathf::Clamp(d.w, -1.0f, 1.0f));
    const float s = std::sqrt(std::max(0.0f, 1.0f - d.w * d.w));
    if (s < 1e-5f) return Vec3::zero;
    return Vector3(d.x, d.y, d.z) / s * angle * rate;
}

}  // namespace

void HelicopterControl::OnEnable() {
    FlightControls::Define();
    // Switched on where it stands: the heading is the one it has, and the rotor starts from rest.
    currentYRotation = transform()->EulerAngles().y;
    spool = 0.0f;
    controls = {};
    touch.Release();
}

void HelicopterControl::OnDisable() {
    spool = 0.0f;
    controls = {};
    touch.Release();
    // No rotor, no torque from it: it drops without spinning on.
    if (Rigidbody* rb = body.Get(*this, "[Helicopter]"); rb && !rb->isKinematic) rb->SetAngularVelocity(Vec3::zero);
}

void HelicopterControl::Update() {
    if (mobile_turned_on) {
        touch.Update();
    } else {
        touch.Release();
    }
}

HelicopterControl::Controls HelicopterControl::Read() {
    Controls c;
    const Vector2 moveStick = touch.Left(), climbStick = touch.Right();
    c.forward = Unit(Input::GetAxis("Vertical") + moveStick.y);
    c.turn = Unit(Input::GetAxis("Horizontal") + moveStick.x);
    c.lift = Unit(FlightControls::Lift() + Input::GetGamepadAxis(GamepadAxis::RightY) +
                  Input::GetGamepadAxis(GamepadAxis::TriggerRight) -
                  Input::GetGamepadAxis(GamepadAxis::TriggerLeft) + climbStick.y);
    c.strafe = Unit(FlightControls::Slide() + Input::GetGamepadAxis(GamepadAxis::RightX) + climbStick.x);
    return c;
}

void HelicopterControl::FixedUpdate() {
    Rigidbody* rb = body.Get(*this, "[Helicopter]");
    if (!rb) return;
    if (rb->isKinematic) return;  // held by a set piece: it flies again once let go

    const float dt = Time::fixedDeltaTime;
    spool = Mathf::MoveTowards(spool, 1.0f, spoolTime > 0.0f ? dt / spoolTime : 1.0f);
    controls = Read();

    currentYRotation = Mathf::Repeat(currentYRotation + controls.turn * turnSpeed * spool * dt, 360.0f);
    const Quaternion heading = Quat::Euler(0.0f, currentYRotation, 0.0f);
    const float vertical = controls.lift >= 0.0f ? controls.lift * climbSpeed : controls.lift * descendSpeed;
    const Vector3 wanted = heading * Vector3(controls.strafe * sideSpeed, vertical, controls.forward * forwardSpeed);
    const Vector3 velocity = rb->Velocity();
    const Vector3 steer = Vec3::ClampMagnitude((wanted - velocity) * responsiveness, maxAcceleration);
    // The rotor carries the weight first; a spooling rotor carries only part of it.
    const Vector3 hold = rb->useGravity ? -Physics::gravity : Vec3::zero;
    rb->AddForce((steer + hold) * spool, ForceMode::Acceleration);

    // Lean into the motion: nose down going forward, a side down sliding that way.
    const Vector3 local = Quat::Inverse(heading) * velocity;
    const float leanForward = Unit(local.z / std::max(0.1f, forwardSpeed)) * maxTilt;
    const float leanSide = -Unit(local.x / std::max(0.1f, sideSpeed)) * maxTilt;
    const Quaternion attitude = Quat::Euler(leanForward, currentYRotation, leanSide);
    rb->SetAngularVelocity(TurnTowards(transform()->Rotation(), attitude, tiltResponse * spool));
}

}  // namespace engine
