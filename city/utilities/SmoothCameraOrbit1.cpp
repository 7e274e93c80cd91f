/*
 * Holds the camera at currentDistance from its target, looking along its own rotation. Init takes
 * the starting angles from the camera's pose; each LateUpdate then changes the desired angles and
 * distance from input, eases the actual ones towards them, and works out the position last from
 * the results.
 */
#include "city/utilities/SmoothCameraOrbit1.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/time/Time.h"

using namespace engine;

// Runs from OnEnable and again from Start; a target made in the first run is reused in the second.
// Enabling the camera again also sets the zoom back to distance.
void SmoothCameraOrbit1::Init() {
    if (!target) {
        GameObject* made = GameObject::Create("Cam Target");
        // Placed straight ahead at the orbit distance, so that with no targetOffset the camera
        // stays where it is.
        made->transform()->SetPosition(transform()->Position() + transform()->Forward() * distance);
        target = made;
    }
    currentDistance = distance;
    desiredDistance = distance;
    position = transform()->Position();
    rotation = transform()->Rotation();
    currentRotation = rotation;
    desiredRotation = rotation;
    // The camera's own yaw and pitch, signed: a camera turned left or looking up keeps its view
    // instead of jumping to the mirrored one on the first frame.
    const Vector3 e = Quat::EulerAngles(rotation);
    xDeg = e.y > 180.0f ? e.y - 360.0f : e.y;
    // A pitch of 350 becomes -10, which lies within the limits; left at 350 it would be clamped to
    // yMaxLimit.
    yDeg = e.x > 180.0f ? e.x - 360.0f : e.x;
    position = target->transform()->Position() - (rotation * Vec3::forward * currentDistance + targetOffset);
}

float SmoothCameraOrbit1::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

void SmoothCameraOrbit1::LateUpdate() {
    GameObject* t = target.Get();
    if (!t) return;  // the target went away: hold still rather than orbit nothing
    const float mouseX = Input::GetAxis("Mouse X"), mouseY = Input::GetAxis("Mouse Y");
    const auto yMin = static_cast<float>(yMinLimit), yMax = static_cast<float>(yMaxLimit);
    const auto zoom = static_cast<float>(zoomRate);
    if (Input::GetMouseButton(2) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKey(KeyCode::LeftControl)) {
        desiredDistance -= mouseY * 0.02f * zoom * 0.125f * std::fabs(desiredDistance);
    } else if (Input::GetMouseButton(0)) {
        xDeg += mouseX * xSpeed * 0.02f;
        yDeg -= mouseY * ySpeed * 0.02f;
        yDeg = ClampAngle(yDeg, yMin, yMax);
        desiredRotation = Quat::Euler(yDeg, xDeg, 0.0f);
        currentRotation = transform()->Rotation();
        // With zoomDampening at 5 the factor is 0.1, so each frame covers a tenth of the turn that
        // is left.
        rotation = Quat::Lerp(currentRotation, desiredRotation, 0.02f * zoomDampening);
        transform()->SetRotation(rotation);
        idleTimer = 0.0f;
        idleSmooth = 0.0f;
    } else {
        idleTimer += 0.02f;
        if (autoRotate > 0.0f && idleTimer > autoRotate) {
            // Eases the self-turning in: the first step from 0 adds only 0.0001, and later steps
            // grow with the value until it reaches 1. A drag sets it back to 0.
            idleSmooth = Mathf::Clamp01(idleSmooth + (idleSmooth + 0.02f) * 0.005f);
            xDeg += xSpeed * Time::deltaTime * idleSmooth * autoRotateSpeed;
        }
        // Clamped without a drag too, so a camera that starts outside the pitch limits is brought
        // inside them.
        yDeg = ClampAngle(yDeg, yMin, yMax);
        desiredRotation = Quat::Euler(yDeg, xDeg, 0.0f);
        currentRotation = transform()->Rotation();
        rotation = Quat::Lerp(currentRotation, desiredRotation, zoomDampening * 0.02f * 2.0f);
        transform()->SetRotation(rotation);
    }
    // The step scales with the distance, so zooming is finer close up: at distance 5 and zoomRate
    // 40, a wheel value of 0.1 takes off 0.1 * 0.02 * 40 * 5 = 0.4.
    desiredDistance -= Input::GetAxis("Mouse ScrollWheel") * 0.02f * zoom * std::fabs(desiredDistance);
    desiredDistance = Mathf::Clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = Mathf::Lerp(currentDistance, desiredDistance, zoomDampening * 0.02f);
    // Uses the eased rotation and distance, not the desired ones, so the target stays in line with
    // the view while both are still moving.
    position = t->transform()->Position() - (rotation * Vec3::forward * currentDistance + targetOffset);
    transform()->SetPosition(position);
}
