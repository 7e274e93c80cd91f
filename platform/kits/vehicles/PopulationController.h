#pragma once
// Keeps the streets around the player alive: up to `maxVehicles` traffic cars on the road
// network's lanes and up to `maxPedestrians` people on its pavements, never more. New ones appear
// out of the player's view within a ring around them (ahead of a moving player first); those left
// far behind and out of view go back to their pools. Copies are pooled per template and made ahead
// for the limits, so a steady frame makes nothing. A car someone else takes over (the player gets
// in, a script switches its self-destruct off) leaves the population and no longer counts.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {

class RoadNetwork;

class PopulationController : public Component {
public:
    static constexpr const char* kTag = "AIContoller";

    int maxVehicles = 4;
    int maxPedestrians = 5;
    std::vector<Template> vehicleTemplates;     // editor: traffic cars, drawn at random
    std::vector<Template> pedestrianTemplates;  // editor: people, drawn at random
    Transform* player = nullptr;                // editor: whom the population gathers round
    RoadNetwork* network = nullptr;             // editor: the scene's current network when empty

    float vehicleSpawnMin = 35.0f, vehicleSpawnMax = 110.0f, vehicleDespawn = 150.0f;
    float pedestrianSpawnMin = 18.0f, pedestrianSpawnMax = 60.0f, pedestrianDespawn = 85.0f;
    float viewDistance = 90.0f;   // beyond this from the camera a spawn counts as out of view
    float minVehicleGap = 12.0f;  // no spawn nearer than this to another vehicle or the player
    float spawnInterval = 0.25f;  // seconds between rounds of spawning and despawning
    float stuckSeconds = 25.0f;   // a traffic car blocked this long out of view is taken away

    int LiveVehicles() const { return static_cast<int>(vehicles.size()); }
    int LivePedestrians() const { return static_cast<int>(pedestrians.size()); }
    // Copies made so far (in use and waiting), for tests and the benchmark.
    int PooledCopies() const;
    // One round of despawning and spawning now, as the timer does.
    void Tick();

    void Awake() override;
    void Update() override;

private:
    struct Pool {
        Template source;
        std::vector<Ref<GameObject>> idle;
        int made = 0;
    };
    struct Live {
        Ref<GameObject> object;
        int pool = 0;
        float blockedFor = 0.0f;
    };
    Vector3 Centre() const;
    bool InView(const Vector3& p) const;
    void Warm(std::vector<Pool>& pools, const std::vector<Template>& sources, int limit);
    GameObject* Take(std::vector<Pool>& pools, int& poolIndex);
    void Return(std::vector<Pool>& pools, Live& live);
    void Despawn(std::vector<Live>& live, std::vector<Pool>& pools, float radius, bool vehiclesList);
    bool SpawnVehicle(RoadNetwork& net);
    bool SpawnPedestrian(RoadNetwork& net);

    std::vector<Pool> vehiclePools, pedestrianPools;
    std::vector<Live> vehicles, pedestrians;
    int warmedVehicles = -1, warmedPedestrians = -1;
    float timer = 0.0f;
    Vector3 lastCentre{0.0f};
    Vector3 heading{0.0f};  // where the player is going, flat; zero while standing
    bool hasLastCentre = false;
    std::vector<int> candidates;  // the lanes or pavement points within reach, kept for its room
};

}  // namespace engine
