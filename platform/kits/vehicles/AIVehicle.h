#pragma once
// Who drives a car, on its CarController: nobody with the engine off (parked, handbrake on),
// nobody with the engine running (it rolls to a stop), traffic, or the player. Traffic follows the
// scene's road graph in its lane, keeps to its lane's speed, slows for corners and junctions,
// waits for its turn where roads cross, and stops behind whatever stands in its way (a sphere
// cast ahead for cars and walkers, the pedestrians' own list for people). At every junction it
// turns at random, from the game's seeded random source.
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/kits/vehicles/RoadGraph.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace engine {

class CarController;
class RoadNetwork;
class VehicleEntry;

enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3 };

class AIVehicle : public Component {
public:
    ENGINE_METHODS(AIVehicle, {"DestroyVehicleNow", &AIVehicle::DestroyVehicleNow})

    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;

    // Editor tuning of traffic.
    float cruiseFactor = 0.85f;         // share of the lane's speed limit kept on a free road
    float turnSpeed = 6.0f;             // m/s round a right-angled corner
    float deceleration = 4.5f;          // m/s^2 it plans its slowing with
    float stopGap = 2.5f;               // metres kept to the car in front, bumper to bumper
    float sensorRadius = 0.8f;
    float sensorHeight = 0.7f;          // above the car's base
    float pedestrianLaneWidth = 1.5f;   // how far either side of its path a walker makes it stop
    int sensorMask = Physics::DefaultRaycastLayers;
    Transform* seat = nullptr;        // editor: where a driver sits, hidden; the car's centre when empty
    RoadNetwork* network = nullptr;   // editor: the roads; the scene's current network when empty

    CarController* Car() const;
    // Changing the status starts or ends traffic driving (a car given to traffic finds its lane).
    void SetStatus(VehicleStatus status);
    // Puts the car's route on a lane at a distance from its start (traffic placed by a spawner).
    bool StartOnLane(int lane, float along);
    // Finds the lane under the car that runs its way; false when there is none near.
    bool StartOnNearestLane(float maxDistance = 8.0f);

    int CurrentLane() const { return lane; }
    int NextLane() const { return nextLane; }
    bool InJunction() const { return inConnector; }
    float TargetSpeed() const { return targetSpeed; }
    // Stopped or stopping for something in its way.
    bool Blocked() const { return blocked; }
    float ObstacleDistance() const { return obstacleDistance; }

    VehicleEntry* Driver() const;
    // Destroys the car, putting its driver out beside it first. (Destroy on the car's object takes
    // a driver with it: they ride as its child, which damage code relies on to tell who drives.)
    void DestroyVehicle(float delay = 0.0f);
    void DestroyVehicleNow();

    // Every enabled vehicle, for spawners that keep cars apart.
    static const std::vector<AIVehicle*>& All();
    // Raised after any vehicle's status changed: the vehicle and its previous status.
    static Event<AIVehicle*, VehicleStatus>& OnStatusChanged();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    friend class VehicleEntry;
    RoadNetwork* Network() const;
    void DriveTraffic(RoadNetwork& net);
    void ChooseNext(const RoadGraph& graph);
    void UpdateProgress(const RoadGraph& graph, const Vector3& position);
    Vector3 RouteAhead(const RoadGraph& graph, float distance) const;
    float SenseAhead(const Vector3& direction, float range);
    void LeaveRoute();
    void ReleaseJunction();
    float SpeedFor(float turnDegrees, float cruise) const;

    Ref<CarController> car;
    Ref<VehicleEntry> driver;
    VehicleStatus appliedStatus = VehicleStatus::EmptyOff;
    // The route: a lane and how far along it, or a junction's connector and how far through it.
    int lane = -1;
    float along = 0.0f;
    int nextLane = -1;
    bool inConnector = false;
    RoadGraph::Connector connector;
    float connectorT = 0.0f;
    int heldIn = -1, heldOut = -1;  // the way through a junction it has been given
    float waited = 0.0f;
    bool blocked = false;
    float targetSpeed = 0.0f;
    float obstacleDistance = 0.0f;
    float frontExtent = 2.2f;  // from the car's origin to its front, along its forward axis
    float wheelbase = 2.6f;
    std::vector<int> choices;
};

}  // namespace engine
