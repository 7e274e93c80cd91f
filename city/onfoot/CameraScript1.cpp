/*
 * Carries the camera along behind the helicopter on the physics step: first the position, then the
 * rotation, then the wheel, whose change therefore counts from the next step. The smoothing
 * velocities and current angles live on between steps, and resetting them would make the motion
 * jerk. The gyroscope reference is kept apart from all this: it is stored and counted, but does
 * not turn the camera here.
 */
#include "city/onfoot/CameraScript1.h"

#include "platform/input/Input.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
constexpr float kPitch = 14.0f;  // degrees the view tips down towards the helicopter
}

void CameraScript1::Awake() {
    Recentre();
    // DroneTag is virtual, so a subclass changes which helicopter is found by overriding it alone.
    if (GameObject* drone = GameObject::FindWithTag(DroneTag())) ourDrone = drone;
    Input::gyro().enabled = true;
}

void CameraScript1::Recentre() {
    trackingReference = Input::gyro().attitude;
    ++recentres;
}

void CameraScript1::Update() {
    // Read per frame, because a key-down lasts one frame and a physics step could miss it or see
    // it twice.
    if (Input::GetKeyDown(KeyCode::U)) Recentre();
}

void CameraScript1::FixedUpdate() {
    if (!ourDrone) return;
    const float dt = Time::fixedDeltaTime;
    FollowDrone(dt);
    LookAtDrone(dt);
    ScrollBackAndUp();
}

// Uses the helicopter without a null test and so relies on the check in FixedUpdate.
float CameraScript1::DroneYaw() const {
    const GameObject* drone = ourDrone.Get();
    if (const auto* control = drone->GetComponentInParent<HelicopterControl>()) return control->currentYRotation;
    return drone->transform()->EulerAngles().y;
}

void CameraScript1::FollowDrone(float dt) {
    const Vector3 local = positionBehindHeli + Vector3(0.0f, yScrollValue, zScrollValue);
    const Vector3 wanted = ourDrone->transform()->TransformPoint(local);
    transform()->SetPosition(Vec3::SmoothDamp(transform()->Position(), wanted, velocitiCameraFollow,
                                              cameraFollowPositionTime, Mathf::Infinity, dt));
}

void CameraScript1::LookAtDrone(float dt) {
    const Quaternion heading = Quat::Euler(kPitch, DroneYaw(), 0.0f);
    if (!freeMouseMovement) {
        transform()->SetRotation(heading);
        return;
    }
    // Subtracted because a positive pitch tips the view down, as kPitch does.
    mouseXwanted -= Input::GetAxis("Mouse Y") * dt * mouseSensitvity;
    mouseYwanted += Input::GetAxis("Mouse X") * dt * mouseSensitvity;
    currentXPos = Mathf::SmoothDamp(currentXPos, mouseXwanted, xVelocity, mouseFollowTime, Mathf::Infinity, dt);
    currentYPos = Mathf::SmoothDamp(currentYPos, mouseYwanted, yVelocity, mouseFollowTime, Mathf::Infinity, dt);
    const Quaternion yawOnly = Quat::Euler(kPitch, ourDrone->transform()->EulerAngles().y, 0.0f);
    transform()->SetRotation(yawOnly * Quat::Euler(currentXPos, currentYPos, 0.0f));
}

void CameraScript1::ScrollBackAndUp() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0.0f) return;
    // A wheel reading of 1 takes the default offset from (0, 2, -4) to (0, 1.5, -3), and -1 takes
    // it to (0, 2.5, -5).
    zScrollValue += wheel * zScrollAmountSensitivity;
    yScrollValue += wheel * yScrollAmountSensitivity;
}
