#pragma once
// Flies a helicopter on its rigid body, arcade style: the rotor holds the weight, so with the
// sticks centred it hovers; the sticks ask for a velocity (forward, sideways, up) and a turn,
// the rotor pushes the body towards it within its power, and the body leans into its motion.
// Keys: W/S forward and back, A/D turn, Space up, Left Shift down, Q/E sideways. Gamepad: the
// left stick moves and turns, the right stick climbs (y) and slides (x), the triggers climb and
// sink. On a touch screen (while mobile_turned_on) the left half of the screen is the move
// stick and the right half the climb stick. Switched off it gives no lift; switched on it spools
// up over `spoolTime`.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/kits/flight/FlightBody.h"
#include "platform/kits/flight/TouchSticks.h"
#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;

class HelicopterControl : public Component {
public:
    // Whether the touch sticks steer; keys and the gamepad always do.
    bool mobile_turned_on = true;
    // The heading in degrees about the vertical. Follow cameras look along it.
    float currentYRotation = 0.0f;

    float forwardSpeed = 16.0f;  // metres per second at full stick
    float sideSpeed = 8.0f;
    float climbSpeed = 6.0f;
    float descendSpeed = 5.0f;
    float turnSpeed = 80.0f;        // degrees per second
    float maxTilt = 18.0f;          // degrees of lean at full speed
    float responsiveness = 2.5f;    // per second: how fast the velocity meets the sticks
    float maxAcceleration = 14.0f;  // beyond holding the weight, metres per second squared
    float tiltResponse = 5.0f;      // per second
    float spoolTime = 1.5f;
    TouchSticks touch;

    // What the sticks asked for at the last physics step, each -1..1.
    struct Controls {
        float forward = 0, strafe = 0, lift = 0, turn = 0;
    };
    const Controls& LastControls() const { return controls; }
    // 0 just switched on .. 1 at full power.
    float EnginePower() const { return spool; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Controls Read();

    FlightBody body;
    Controls controls;
    float spool = 0.0f;
};

}  // namespace engine
