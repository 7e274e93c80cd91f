#pragma once
// Getting in and out, on the player's on-foot object. Near a car, the get-in request (GameControl:
// F, the gamepad's Y, the on-screen button) seats the player: the on-foot object becomes a hidden
// child of the car at its seat, its colliders, body and listed movement components rest, and the
// car becomes the player's (VehicleStatus::Player, GameControl::driving). The same request gets
// the player out on free ground beside the car (the driver's side first), the car left running.
// Events tell game code of both.
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class AIVehicle;
class Collider;
class Renderer;
class Rigidbody;
class NavMeshAgent;

class VehicleEntry : public Component {
public:
    float enterDistance = 2.5f;     // from the car's body to the player
    bool takeTraffic = true;        // traffic cars may be taken (the traffic driver gives way)
    float maxEnterSpeed = 3.0f;     // m/s: a car going faster cannot be got into
    float maxExitSpeed = 2.0f;      // m/s: asked to get out faster, the car brakes to this first
    // Editor: the on-foot object's own movement and input components, rested while driving.
    std::vector<Component*> disableWhileDriving;

    AIVehicle* Vehicle() const;
    bool IsDriving() const { return Vehicle() != nullptr; }
    // The player asked to get out of a moving car, which is braking for it.
    bool IsStoppingToGetOut() const { return stoppingToGetOut; }
    // The car the player would get into now, or null.
    AIVehicle* NearestVehicle() const;
    bool EnterVehicle(AIVehicle* car);
    // Out beside the car on free ground; false (and still inside) when there is none, unless
    // forced, when the player is put on the car's roof. A car moving faster than maxExitSpeed
    // brakes first and lets the player out once slow (false now, unless forced).
    bool ExitVehicle(bool force = false);

    // The player and the car, after getting in and after getting out.
    static Event<VehicleEntry*, AIVehicle*>& OnEnteredVehicle();
    static Event<VehicleEntry*, AIVehicle*>& OnExitedVehicle();

    void Update() override;
    void OnDestroy() override;

private:
    bool FreeSpot(const AIVehicle& car, Vector3& spot) const;
    void Rest(bool resting);

    Ref<AIVehicle> vehicle;
    bool stoppingToGetOut = false;
    Ref<GameObject> previousParent;
    bool hadParent = false;
    // What was switched off for the drive, to switch back exactly that on.
    std::vector<Ref<Component>> rested;
};

}  // namespace engine
