/*
 * Assembles a drivable car on a root object from the measurements in a setup. The body and its
 * wheels come first, because CarController looks up the Rigidbody and RaycastVehicle when it
 * wakes; the controller and the AIVehicle follow. Engine and brake forces are scaled by mass, so
 * heavy and light cars respond alike.
 */
#include "platform/kits/vehicles/CarRig.h"

#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace engine {

AIVehicle* BuildCarRig(GameObject& root, const CarRigSetup& setup) {
    root.SetTag("Vehicle");
    auto* body = root.AddComponent<Rigidbody>();
    body->mass = setup.mass;
    body->drag = 0.02f;
    body->angularDrag = 0.6f;
    auto* box = root.AddComponent<BoxCollider>();
    box->size = setup.bodySize;
    // Raised by half its height so that the box's underside sits at bodyBottom: with the defaults,
    // 0.35 + 0.5 puts the centre at 0.85.
    box->center = {0.0f, setup.bodyBottom + 0.5f * setup.bodySize.y, setup.bodyOffsetZ};

    auto* vehicle = root.AddComponent<RaycastVehicle>();
    // The suspension's top sits where the loaded spring leaves the wheel on the ground.
    const float sag = -Physics::gravity.y / (4.0f * vehicle->suspensionStiffness);
    // The wheel hangs below this point by the rest length less the sag, which brings its centre to
    // wheelRadius above the ground, the height the pivots start at.
    const float top = setup.wheelRadius + setup.suspensionRest - sag;
    struct Corner {
        const char* name;
        float x, z;
        bool front;
    };
    const float x = 0.5f * setup.track, z = 0.5f * setup.wheelbase;
    const Corner corners[] = {{"Wheel FL", -x, z, true}, {"Wheel FR", x, z, true}, {"Wheel RL", -x, -z, false},
                              {"Wheel RR", x, -z, false}};
    for (const Corner& c : corners) {
        GameObject* pivot = GameObject::Create(c.name, root.transform());
        RaycastVehicle::WheelSettings w;
        w.connectionPoint = {c.x, top, c.z};
        w.radius = setup.wheelRadius;
        w.suspensionRestLength = setup.suspensionRest;
        w.front = c.front;
        w.visual = pivot->transform();
        pivot->transform()->SetLocalPosition({c.x, setup.wheelRadius, c.z});
        vehicle->AddWheel(w);
    }

    auto* controller = root.AddComponent<CarController>();
    controller->drive = setup.drive;
    controller->maxSpeed = setup.maxSpeed;
    // Force is acceleration times mass: 7.5 m/s^2 at 1200 kg gives 9000 N.
    controller->maxEngineForce = setup.pull * setup.mass;
    // Brakes as strong for a bus as for a hatchback: their defaults suit a car of 1200 kg.
    const float heavier = setup.mass / 1200.0f;
    // These scale the controller's own defaults, so a 2400 kg car gets 28000 N here instead of
    // 14000 N.
    controller->maxBrakeForce *= heavier;
    controller->handbrakeForce *= heavier;
    controller->coastBrakeForce *= heavier;

    auto* ai = root.AddComponent<AIVehicle>();
    GameObject* seat = GameObject::Create("Seat", root.transform());
    seat->transform()->SetLocalPosition({-0.35f * setup.bodySize.x, setup.bodyBottom + 0.2f, 0.1f * setup.wheelbase});
    ai->seat = seat->transform();
    return ai;
}

}  // namespace engine
