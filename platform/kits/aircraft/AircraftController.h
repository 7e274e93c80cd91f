#pragma once
// Arcade flight of an aeroplane on its rigid body. Each physics step it takes the last controls
// given to Move (roll, pitch, yaw, each -1..1, and a throttle change), then pushes the body:
// thrust along the nose by the throttle, drag growing with the square of the speed, and lift
// along the wings' up growing with the square of the forward speed until it carries the weight
// at `takeOffSpeed` (more with the nose above the flight path). Below that speed the plane stays
// on its wheels. In the air the flight path swings round to where the nose points, a bank turns
// it, and the wings level themselves when the stick lets go. On the ground the rudder steers
// the nose wheel. Controls are used once: a step without a Move flies hands-off, on the
// throttle it had.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/kits/flight/FlightBody.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;

class AircraftController : public Component {
public:
    float maxThrust = 10.0f;          // metres per second squared at full throttle
    float takeOffSpeed = 26.0f;       // metres per second: lift equals the weight here
    float maxLift = 1.6f;             // times the weight
    float liftPerDegree = 0.05f;      // extra lift per degree of the nose above the flight path
    float dragCoefficient = 0.003f;   // per metre: drag = this x speed squared
    float pitchRate = 30.0f;          // degrees per second at full stick and flying speed
    float rollRate = 90.0f;
    float yawRate = 20.0f;
    float bankTurnRate = 40.0f;       // degrees per second of turn in a 90 degree bank
    float autoLevel = 0.8f;           // per second: how fast the wings level with the stick centred
    float alignment = 1.5f;           // per second: how fast the flight path follows the nose
    float controlResponse = 6.0f;     // per second: how fast the turn rates meet the stick
    float groundSteerRate = 35.0f;    // degrees per second of nose-wheel steering
    float throttleRate = 0.5f;        // throttle per second at full throttle input
    // Height of the object's origin above the ground while it stands on its wheels.
    float wheelHeight = 1.0f;
    int groundMask = Physics::DefaultRaycastLayers;

    // roll: right wing down for +1; pitch: nose up for +1; yaw: nose right for +1;
    // throttleChange: more throttle for +1, less for -1.
    void Move(float roll, float pitch, float yaw, float throttleChange);

    float Throttle() const { return throttle; }
    void SetThrottle(float value) { throttle = Mathf::Clamp01(value); }
    float ForwardSpeed() const { return forwardSpeed; }
    // Metres from the wheels to the ground below; large when no ground is in reach.
    float Altitude() const { return altitude; }
    bool IsGrounded() const { return grounded; }
    // The controls used at the last step, for the control surfaces.
    float RollInput() const { return usedRoll; }
    float PitchInput() const { return usedPitch; }
    float YawInput() const { return usedYaw; }
    // Degrees, right wing down positive.
    float BankAngle() const;

    void FixedUpdate() override;

private:
    void MeasureGround();

    FlightBody body;
    float roll = 0, pitch = 0, yaw = 0, throttleChange = 0;
    float usedRoll = 0, usedPitch = 0, usedYaw = 0;
    float throttle = 0.0f;
    float forwardSpeed = 0.0f;
    float altitude = 0.0f;
    bool grounded = true;
};

}  // namespace engine
