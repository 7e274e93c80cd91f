#pragma once
// How a car drives, on the RaycastVehicle and Rigidbody of its object: throttle and reverse,
// brakes, a handbrake that lets the rear slide, steering that quickens at low speed and calms at
// high speed, a top speed, downforce and a hand that keeps it upright. Tuned for an arcade feel:
// strong grip, a little drift, quick response. Whoever drives it (the player, traffic) sets the
// input; it is applied at every physics step.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class RaycastVehicle;
class Rigidbody;

class CarController : public Component {
public:
    enum class Drive { Rear, Front, All };

    // Editor tuning.
    Drive drive = Drive::Rear;
    float maxEngineForce = 9000.0f;   // N at the driven wheels from a standstill
    float maxSpeed = 34.0f;           // m/s forward (about 120 km/h)
    float maxReverseSpeed = 8.0f;     // m/s
    float maxBrakeForce = 14000.0f;   // N over all wheels
    float handbrakeForce = 5000.0f;   // N on the rear wheels
    float coastBrakeForce = 600.0f;   // N while no pedal is pressed: rolling resistance
    float maxSteerAngle = 34.0f;      // degrees at a standstill
    float steerAngleAtMaxSpeed = 9.0f;
    float steerSpeed = 200.0f;        // degrees a second the wheels turn towards the wanted angle
    float grip = 2.4f;                // tyre grip (force over load)
    float driftGrip = 1.1f;           // the rear tyres' grip while the handbrake is held
    float downforce = 1.5f;           // N per (m/s)^2
    float uprightStrength = 6.0f;     // how hard a tipped car is turned back, per kilogram

    // The input: throttle -1..1 (negative brakes, then reverses), steer -1..1 (positive right),
    // brake 0..1 on top, and the handbrake.
    void SetInput(float throttle, float steer, float brake = 0.0f, bool handbrake = false);
    float Throttle() const { return throttle; }
    float Steer() const { return steer; }
    bool Handbrake() const { return handbrake; }

    // The speed along the car's forward axis (negative when reversing).
    float ForwardSpeed() const { return forwardSpeed; }
    float SpeedKmh() const { return forwardSpeed * 3.6f; }
    float SteerAngle() const { return steerAngle; }
    RaycastVehicle* Vehicle() const;
    Rigidbody* Body() const;

    void Awake() override;
    void FixedUpdate() override;

private:
    Ref<RaycastVehicle> vehicle;
    Ref<Rigidbody> body;
    float throttle = 0.0f, steer = 0.0f, brake = 0.0f;
    bool handbrake = false;
    float forwardSpeed = 0.0f;
    float steerAngle = 0.0f;
};

}  // namespace engine
