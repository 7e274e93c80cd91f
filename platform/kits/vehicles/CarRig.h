#pragma once
// The running gear every car shares, put on a car's root object in one call: the body (Rigidbody
// and box collider), four wheels on a RaycastVehicle with a pivot each for their visuals ("Wheel FL",
// "Wheel FR", "Wheel RL", "Wheel RR"), the CarController, the AIVehicle and the driver's "Seat".
// Models add their shapes under the root and the pivots; the origin is on the ground between the
// wheels, +z forward.
#include "platform/core/Math.h"
#include "platform/kits/vehicles/CarController.h"

namespace engine {

class AIVehicle;
class GameObject;

struct CarRigSetup {
    float mass = 1200.0f;
    Vector3 bodySize{1.8f, 1.0f, 4.2f};  // the collision box
    float bodyBottom = 0.35f;             // ground clearance of the box
    float bodyOffsetZ = 0.0f;             // the box's centre ahead of the wheels' centre
    float wheelRadius = 0.36f;
    float track = 1.56f;      // between the left and right wheels' centres
    float wheelbase = 2.6f;   // between the front and rear axles
    float suspensionRest = 0.3f;
    CarController::Drive drive = CarController::Drive::Rear;
    float maxSpeed = 34.0f;    // m/s
    float pull = 7.5f;         // m/s^2 the engine gives from a standstill, whatever the mass
};

// Adds the gear to `root` and returns its AIVehicle (parked: EmptyOff).
AIVehicle* BuildCarRig(GameObject& root, const CarRigSetup& setup);

}  // namespace engine
