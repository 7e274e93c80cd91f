#pragma once
// Puts the city's driving into a scene: the player's car from the garage's choice, the damage
// bar, the chase's music and screen effect, the arrest scene, and the street things that react
// (props that fall, sheep, beach people, onlookers, coins, route points). A city scene calls
// PlaceDriving once with its own points, then the Place* helpers where its layout wants them.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarSpawner;
class CarKyanq;
class ArrestScene;

namespace content::driving {

struct DrivingPoints {
    engine::Transform* player = nullptr;       // the on-foot player, tagged "dambul"
    engine::Vector3 carStart{0.0f};            // the car when the scene starts...
    float carStartYaw = 0.0f;
    engine::Vector3 carAfterGarage{0.0f};      // ...and after a garage choice
    float carAfterGarageYaw = 0.0f;
    engine::Vector3 safePoint{0.0f};           // where an arrest leaves the player, on foot
    engine::Transform* drone = nullptr;        // the two special vehicles, standing in the scene
    engine::Transform* ufo = nullptr;
};

struct DrivingScene {
    CarSpawner* spawner = nullptr;
    CarKyanq* damageBar = nullptr;
    ArrestScene* arrest = nullptr;
    engine::GameObject* hud = nullptr;  // the canvas of the bar and the route buttons
};

DrivingScene PlaceDriving(const DrivingPoints& points);

// A prop template (kLampPost, kBin, ...) at each point, facing `yaw`.
void PlaceProps(const std::string& prop, const std::vector<engine::Vector3>& at, float yaw, engine::Transform* parent);
// A flock grazing round `centre` within `radius`.
void PlaceSheep(const engine::Vector3& centre, float radius, int count, engine::Transform* parent);
// Beach people on their towels along a line from `from` to `to`.
void PlaceBeachPeople(const engine::Vector3& from, const engine::Vector3& to, engine::Transform* parent);
void PlaceOnlookers(const std::vector<engine::Vector3>& at, engine::Transform* parent);
void PlaceCoins(const std::vector<engine::Vector3>& at, engine::Transform* parent);
// A route point at `at` whose go button shows the markers at `route`.
void PlaceRoutePoint(const DrivingScene& scene, const engine::Vector3& at, const std::vector<engine::Vector3>& route,
                     engine::Transform* parent);
// A police car heading `yaw`: in the traffic on the lane nearest `at`, or parked at `at`.
engine::GameObject* PlacePolice(const engine::Vector3& at, float yaw, bool inTraffic);

// Script and console steps: "autodrive NAME, NAME... | off" (the stick steers the player's car
// towards each named object in turn, as a person's hands would, slowing for the turns, and stops at
// the last) and "damage AMOUNT" (the player's car takes that off its damage bar).
void RegisterDrivingCommands();

}  // namespace content::driving
