#pragma once
// The player's four controls of an aeroplane, handed to its AircraftController each physics
// step. Keys: A/D roll, W/S nose down and up (a stick pushed and pulled), Q/E rudder, Space and
// Left Shift throttle up and down. Gamepad: the left stick rolls and pitches, the right stick's
// x is the rudder and its y the throttle, the triggers throttle up and down too. On a touch
// screen (while touchInput is on) the left half of the screen is the stick and the right half
// rudder (x) and throttle (y).
#include "platform/kits/flight/TouchSticks.h"
#include "platform/scene/Component.h"

namespace engine {

class AircraftUserControl : public Component {
public:
    bool touchInput = true;
    bool invertPitch = false;  // for players who push to climb
    TouchSticks touch;

    void OnDisable() override { touch.Release(); }
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace engine
