/*
 * Keeps a camera on an orbit round a target once per late frame. Input from touches, mouse, stick
 * and wheel is summed into yaw, pitch and wanted distance, then Place smooths the pivot, casts a
 * sphere back from it and writes the transform. The wanted distance and the one in use are
 * separate fields, so a wall shortens the view without losing the player's zoom. The placed flag
 * ties the entry points together: while it is false, the next late update snaps instead of easing.
 */
#include "platform/kits/orbit/OrbitCamera.h"

#include <algorithm>
#include <tuple>

#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

constexpr int kMaxCastSteps = 4;  // own colliders stepped over before giving up on the rest
// Added after each own collider, so a step makes progress even when the hit distance is 0.
constexpr float kStepPast = 0.02f;

// Maps Euler angles to -180..180. A view 10 degrees upward can read back as 350, which the pitch
// clamp would otherwise turn into maxPitch.
float SignedDegrees(float degrees) {
    return Mathf::DeltaAngle(0.0f, degrees);
}

// With no current event system there is no UI to hit, so the finger is free.
bool OverUI(int fingerId) {
    const ui::EventSystem* events = ui::EventSystem::current();
    return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace

Transform* OrbitCamera::Target() const {
    GameObject* go = target.Get();
    return go ? go->transform() : nullptr;
}

void OrbitCamera::SetTarget(Transform* t) {
    target = t ? t->gameObject() : nullptr;
    // Makes the next late update snap to the new target.
    placed = false;
}

void OrbitCamera::Rotate(float yawDegrees, float pitchDegrees) {
    yaw = Mathf::Repeat(yaw + yawDegrees, 360.0f);
    pitch = Mathf::Clamp(pitch + pitchDegrees, minPitch, maxPitch);
    // ReadInput calls this with zeros on quiet frames, so only a real turn may restart the wait
    // for alignment.
    if (yawDegrees != 0.0f || pitchDegrees != 0.0f) idleTime = 0.0f;
}

void OrbitCamera::Zoom(float metres) {
    // The inner max keeps the clamp's bounds in order: with a minimum of 1.5 and a maximum set to
    // 1, the result is 1.5.
    distance = Mathf::Clamp(distance + metres, minDistance, std::max(minDistance, maxDistance));
}

void OrbitCamera::Snap() {
    Place(0.0f, true);
}

void OrbitCamera::DefineActions() {
    // The camera follows on foot, in a car and in the air: its buttons conflict with everything.
    for (const auto& [name, label, button, note] :
         {std::tuple{kZoomIn, "Zoom in", KeyCode::JoystickButton4, "mouse wheel up"},
          std::tuple{kZoomOut, "Zoom out", KeyCode::JoystickButton5, "mouse wheel down"}}) {
        InputAction a;
        a.name = name;
        a.label = label;
        a.group = std::string(InputBindings::kEverywhere);
        a.button = button;
        // Only a note for display: ReadInput takes the wheel straight from Input, not through this
        // action.
        a.keyboardNote = note;
        InputBindings::Define(a);
    }
}

void OrbitCamera::Awake() {
    DefineActions();
}

void OrbitCamera::OnEnable() {
    // Switched back on after something else moved the camera (a cut-scene, a scripted turn), it
    // carries on from the view on screen instead of jumping to where it was left.
    if (placed) {
        const Vector3 e = transform()->EulerAngles();
        yaw = e.y;
        // On the first enable placed is still false, so the configured yaw and pitch stand.
        pitch = Mathf::Clamp(SignedDegrees(e.x), minPitch, maxPitch);
    }
    placed = false;
    // Touches may have ended while the component was off, so remembered fingers would be stale.
    uiFingers.clear();
    lastPinch = -1.0f;
}

void OrbitCamera::LateUpdate() {
    if (!Target()) return;  // nothing to look at: stay where we are
    const float dt = Time::unscaledDeltaTime;
    ReadInput(dt);
    Place(dt, !placed);
}

void OrbitCamera::ReadInput(float dt) {
    float yawDelta = 0.0f, pitchDelta = 0.0f, zoomDelta = 0.0f;
    if (touchInput) ReadTouches(yawDelta, pitchDelta, zoomDelta);
    if (Input::GetMouseButton(1)) {  // the right button drags the view; the left one is a touch
        const Vector2 moved{Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y")};
        // The mouse axes read a tenth per pixel.
        yawDelta += moved.x * 10.0f * dragDegreesPerPixel;
        // Dragging up lowers the pitch. Mouse movement is already an amount per frame, so it takes
        // no dt, unlike the stick below, which is a rate. A 20 pixel drag reads 2.0 and turns 5
        // degrees at 0.25 degrees per pixel.
        pitchDelta -= moved.y * 10.0f * dragDegreesPerPixel;
    }
    if (stickInput) {
        yawDelta += Input::GetGamepadAxis(GamepadAxis::RightX) * stickDegreesPerSecond * dt;
        pitchDelta -= Input::GetGamepadAxis(GamepadAxis::RightY) * stickDegreesPerSecond * dt;
        if (InputBindings::Held(kZoomIn)) zoomDelta -= stickZoomSpeed * dt;
        if (InputBindings::Held(kZoomOut)) zoomDelta += stickZoomSpeed * dt;
    }
    zoomDelta -= Input::mouseScrollDelta().y * wheelZoomSpeed;

    // Applied after the sources are summed, so touch, mouse and stick flip alike.
    if (invertY) pitchDelta = -pitchDelta;
    if (rotateInput) Rotate(yawDelta, pitchDelta);
    if (zoomInput && zoomDelta != 0.0f) Zoom(zoomDelta);

    idleTime += dt;
    if (alignBehindTarget && idleTime >= alignDelay) {
        const float heading = Target()->EulerAngles().y;
        // Turns the shorter way round and stops at the heading. At 90 degrees per second and a
        // 0.02 s frame that is 1.8 degrees.
        yaw = Mathf::Repeat(Mathf::MoveTowardsAngle(yaw, heading, alignDegreesPerSecond * dt), 360.0f);
    }
}

void OrbitCamera::ReadTouches(float& yawDelta, float& pitchDelta, float& zoomDelta) {
    const int n = Input::touchCount();
    Touch free[2];
    int freeCount = 0;
    for (int i = 0; i < n; ++i) {
        const Touch t = Input::GetTouch(i);
        // A finger that went down on the UI stays excluded until it lifts, even if it slides off
        // the button.
        const bool onUI = std::find(uiFingers.begin(), uiFingers.end(), t.fingerId) != uiFingers.end();
        if (t.phase == TouchPhase::Began && !onUI && OverUI(t.fingerId)) {
            uiFingers.push_back(t.fingerId);
            continue;
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            std::erase(uiFingers, t.fingerId);
            continue;
        }
        if (onUI) continue;
        // Counts past the two stored touches on purpose: three free fingers then match neither
        // gesture below.
        if (freeCount < 2) free[freeCount] = t;
        ++freeCount;
    }
    if (freeCount == 2) {
        // Pinching in (the fingers closing) moves the camera out, as maps and photos zoom.
        const float now = Vec2::Distance(free[0].position, free[1].position);
        // The earlier spread is rebuilt from each finger's delta. From 200 to 190 pixels at 0.02
        // gives +0.2 metres. A finger that has just landed has no earlier position, so that frame
        // is left out.
        const float before = Vec2::Distance(free[0].position - free[0].deltaPosition,
                                            free[1].position - free[1].deltaPosition);
        if (free[0].phase != TouchPhase::Began && free[1].phase != TouchPhase::Began)
            zoomDelta += (before - now) * pinchZoomSpeed;
    } else if (freeCount == 1 && free[0].phase == TouchPhase::Moved) {
        yawDelta += free[0].deltaPosition.x * dragDegreesPerPixel;
        pitchDelta -= free[0].deltaPosition.y * dragDegreesPerPixel;
    }
}

Vector3 OrbitCamera::WantedPivot() const {
    // Only yaw turns the offset, so looking up or down does not swing the pivot. Callers must have
    // checked the target.
    return Target()->Position() + Quat::Euler(0.0f, yaw, 0.0f) * targetOffset;
}

void OrbitCamera::Place(float dt, bool snap) {
    if (!Target()) return;
    const Vector3 wanted = WantedPivot();
    if (snap) {
        pivot = wanted;
        pivotVelocity = Vec3::zero;
    } else {
        pivot = Vec3::SmoothDamp(pivot, wanted, pivotVelocity, followSmoothTime, Mathf::Infinity, dt);
    }
    const Quaternion rotation = Quat::Euler(pitch, yaw, 0.0f);
    const Vector3 back = rotation * Vec3::back;
    // Clamped again because the public fields can be set without going through Zoom.
    const float wantedDistance = Mathf::Clamp(distance, minDistance, std::max(minDistance, maxDistance));
    // Cast from the smoothed pivot, where the camera really looks from, so this must follow the
    // pivot update.
    const float clear = ClearDistance(pivot, back, wantedDistance);
    // The millimetre of slack keeps rounding from counting as a wall.
    pulledIn = clear < wantedDistance - 1e-3f;
    if (snap) {
        currentDistance = clear;
        distanceVelocity = 0.0f;
    } else if (pulledIn && clear < currentDistance) {
        // In at once: easing in would show the inside of the wall for a few frames.
        currentDistance = clear;
        distanceVelocity = 0.0f;
    } else {
        // Also eases ordinary zooming. If a wall cuts 4 metres to 2 and then allows 3, the camera
        // jumps to 2 and glides out to 3.
        currentDistance = Mathf::SmoothDamp(currentDistance, clear, distanceVelocity, returnSmoothTime,
                                            Mathf::Infinity, dt);
    }
    transform()->SetPositionAndRotation(pivot + back * currentDistance, rotation);
    placed = true;
}

// Example with wanted 4: the target's own collider at 0.5 moves the start to 0.52, the next cast
// covers 3.48, and a wall hit at 1.5 gives 2.02. The lower bound is capped at wanted so the clamp
// stays valid when wanted is under minPullInDistance.
float OrbitCamera::ClearDistance(const Vector3& from, const Vector3& direction, float wanted) const {
    float travelled = 0.0f;
    for (int step = 0; step < kMaxCastSteps; ++step) {
        RaycastHit hit;
        const Vector3 origin = from + direction * travelled;
        if (!Physics::SphereCast(origin, collisionRadius, direction, hit, wanted - travelled, collisionMask,
                                 QueryTriggerInteraction::Ignore))
            return wanted;
        if (!IsOwnCollider(hit.transform()))
            return Mathf::Clamp(travelled + hit.distance, std::min(minPullInDistance, wanted), wanted);
        travelled += hit.distance + kStepPast;  // the target's own body: look past it
        if (travelled >= wanted) return wanted;
    }
    return wanted;
}

bool OrbitCamera::IsOwnCollider(const Transform* hit) const {
    const Transform* t = Target();
    // Colliders on children, such as limbs or carried items, count as the target too.
    return hit && t && (hit == t || hit->IsChildOf(t));
}

}  // namespace engine
