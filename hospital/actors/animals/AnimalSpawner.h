#pragma once
// A zone's source of patients: while the zone has free tables and few animals wait, it sends a
// visitor with a random sick animal every 2 to 4 s; it also sends the visitors that take cured
// animals home. Visitors appear around spawnPoint, put animals down in the spawn box, and animals
// wander in the walking box (both boxes relative to the spawner, sizes are half-extents).
#include <algorithm>
#include <vector>

#include "hospital/core/records/Animal.h"
#include "hospital/core/records/SicknessType.h"
#include "hospital/core/records/SpawnType.h"
#include "hospital/core/zones/IZoneContent.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class AnimalBehaviour;
class IAnimalVisitor;
class Zone;

class AnimalSpawner : public engine::Component, public IZoneSpawner {
public:
    static constexpr float MIN_SPAWN_DURATION = 2.0f;
    static constexpr float MAX_SPAWN_DURATION = 4.0f;
    static constexpr int MAX_WAITING_ANIMALS = 7;

    // Editor data.
    engine::Transform* spawnPoint = nullptr;  // null: the spawner's own position
    float spawnRadius = 0.0f;
    engine::Vector3 spawnZoneCenter{0.0f};
    engine::Vector3 spawnZoneSize{0.0f};
    engine::Vector3 walkingZoneCenter{0.0f};
    engine::Vector3 walkingZoneSize{0.0f};
    std::vector<SpawnType> spawnTypes;  // at least one

    ~AnimalSpawner() override;

    // Binds the zone and starts spawning after 3 s.
    void Initialise(Tarvel::Zone* zone);
    // IZoneSpawner: binds the zone, then StartAutoSpawn(delay).
    void StartAutoSpawn(Tarvel::Zone* zone, float delay) override;
    // IZoneSpawner: a visitor comes to take this cured animal home, and the animal walks off to meet it.
    void SendVisitorFor(IZoneAnimal* animal) override;
    // Starts the spawning routine after delay seconds, unless it runs or a start is already pending.
    void StartAutoSpawn(float delay);
    // Cancels a pending start and stops the routine; a later StartAutoSpawn starts it again.
    void DisableAutoSpawn();
    // Running, or a start is pending.
    bool IsAutoSpawnActive() const;

    // One visitor with the given patient; null when the level has no record for the animal type.
    IAnimalVisitor* SpawnVisitorWithRandomAnimal(Animal::Type animalType, SicknessType sicknessType);
    // An empty-handed visitor (sent to take a cured animal home); not counted in spawnedVisitors.
    IAnimalVisitor* SpawnVisitor();
    void OnVisitorDisabled(IAnimalVisitor* visitor);

    engine::Vector3 GetRandomPositionSpawnPosition() const;
    engine::Vector3 GetRandomPositionWalkPosition() const;

    Tarvel::Zone* Zone() const { return zone; }
    int SpawnedVisitorsCount() const { return spawnedVisitorsCount; }
    const std::vector<IAnimalVisitor*>& SpawnedVisitors() const { return spawnedVisitors; }
    // Room for this many visitors under way at once, so that a busy hospital's spawns allocate nothing.
    void ReserveVisitors(int count) { spawnedVisitors.reserve(static_cast<std::size_t>(std::max(count, 0))); }

private:
    engine::Routine SpawnRoutine();
    void SpawnVisitorWithRandomAnimal();
    IAnimalVisitor* Spawn(const SpawnType& spawnType);
    engine::Vector3 RandomVisitorPosition() const;
    IAnimalVisitor* TakeVisitor(const engine::Vector3& position);

    engine::RoutineHandle spawnRoutine{};
    int spawnedVisitorsCount = 0;
    std::vector<IAnimalVisitor*> spawnedVisitors;
    Tarvel::Zone* zone = nullptr;
    engine::TweenCase delaySpawnTween;
};

}  // namespace Tarvel
