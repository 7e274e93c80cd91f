/*
 * Sums keys, gamepad and touch sticks into the four flight controls. Update follows the fingers
 * once a frame, while FixedUpdate passes the sums to AircraftController::Move in each physics
 * step, since the controller clears its controls after each use.
 */
#include "platform/kits/aircraft/AircraftUserControl.h"

#include "platform/input/Input.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/kits/flight/FlightControls.h"

namespace engine {

void AircraftUserControl::Awake() {
    FlightControls::Define();
}

void AircraftUserControl::Update() {
    if (touchInput) {
        touch.Update();
    } else {
        touch.Release();
    }
}

void AircraftUserControl::FixedUpdate() {
    auto* plane = GetComponent<AircraftController>();
    if (!plane) return;
    const Vector2 stick = touch.Left(), rudderThrottle = touch.Right();
    const float roll = Input::GetAxis("Horizontal") + stick.x;
    float pitch = -(Input::GetAxis("Vertical") + stick.y);  // pulled back, the nose comes up
    if (invertPitch) pitch = -pitch;
    const float yaw = FlightControls::Slide() + Input::GetGamepadAxis(GamepadAxis::RightX) + rudderThrottle.x;
    const float throttle = FlightControls::Lift() + Input::GetGamepadAxis(GamepadAxis::RightY) +
                           Input::GetGamepadAxis(GamepadAxis::TriggerRight) -
                           Input::GetGamepadAxis(GamepadAxis::TriggerLeft) + rudderThrottle.y;
    // The sums may pass 1, as when a key at 1 and a stick at 1 give 2; Move clamps each to -1..1.
    plane->Move(roll, pitch, yaw, throttle);
}

}  // namespace engine
