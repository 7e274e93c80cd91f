/*
 * Brings patients into a zone and sends visitors to collect them. A delayed call starts a
 * coroutine that compares waiting animals with free tables and, when there is room, takes an
 * animal from its pool, prepares it, puts it in a new visitor's hands and starts the delivery.
 * Collecting visitors come through the same TakeVisitor step but arrive empty-handed and stay out
 * of the delivery list. The zone must be bound before the coroutine can spawn, and a visitor that
 * is disabled should be reported through OnVisitorDisabled so the list drops its pointer.
 */
#include "hospital/actors/animals/AnimalSpawner.h"

#include <algorithm>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IAnimalVisitor.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/zones/LevelServices.h"
#include "hospital/core/zones/Zone.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

using LevelSystem::LevelServices;

namespace {
constexpr const char* kTag = "[Animal Spawner]: ";

// Sizes reach out both ways from the centre: origin x 10, centre x 1 and size x 4 give x from 7 to
// 15. Height is fixed at origin plus centre, so size.y has no effect.
engine::Vector3 RandomInBox(const engine::Vector3& origin, const engine::Vector3& center,
                            const engine::Vector3& size) {
    return {origin.x + center.x + engine::Random::Range(-size.x, size.x), origin.y + center.y,
            origin.z + center.z + engine::Random::Range(-size.z, size.z)};
}
}  // namespace

AnimalSpawner::~AnimalSpawner() = default;

void AnimalSpawner::Initialise(Tarvel::Zone* ownerZone) {
    zone = ownerZone;
    StartAutoSpawn(3.0f);
}

void AnimalSpawner::StartAutoSpawn(Tarvel::Zone* ownerZone, float delay) {
    zone = ownerZone;
    StartAutoSpawn(delay);
}

bool AnimalSpawner::IsAutoSpawnActive() const {
    if (delaySpawnTween.IsActive()) {
        return true;
    }
    // A routine also ends when the spawner's object is deactivated; a dead handle does not count.
    return spawnRoutine && engine::World::Current().Routines().IsRunning(spawnRoutine);
}

void AnimalSpawner::StartAutoSpawn(float delay) {
    // Without this guard a second call would leave two routines running, each sending visitors at
    // the full rate.
    if (IsAutoSpawnActive()) {
        return;
    }
    delaySpawnTween = engine::Tween::DelayedCall(
        delay, [this] { spawnRoutine = StartCoroutine(SpawnRoutine()); }, this);
}

void AnimalSpawner::DisableAutoSpawn() {
    // A pending start has to be killed as well as the routine, or it would begin spawning after
    // the stop.
    if (delaySpawnTween.IsActive()) {
        delaySpawnTween.Kill();
    }
    if (spawnRoutine) {
        StopCoroutine(spawnRoutine);
    }
    // Cleared, so that a later StartAutoSpawn starts spawning again.
    spawnRoutine = {};
}

// Loops until stopped, testing the zone once per wait. With 4 free tables, 3 waiting animals let a
// visitor come and 4 do not; with 10 free tables the cap still stops it at 7. The wait is drawn
// anew each round, whether or not anyone was sent.
engine::Routine AnimalSpawner::SpawnRoutine() {
    for (;;) {
        if (zone) {
            const int waiting = zone->WaitingAnimalsAmount();
            if (waiting < zone->GetFreeTablesAmount() && waiting < MAX_WAITING_ANIMALS) {
                SpawnVisitorWithRandomAnimal();
            }
        }
        co_await engine::WaitForSeconds(engine::Random::Range(MIN_SPAWN_DURATION, MAX_SPAWN_DURATION));
    }
}

void AnimalSpawner::SpawnVisitorWithRandomAnimal() {
    // Until the navigation mesh is ready the round is skipped; the routine tries again after its
    // next wait.
    if (!engine::NavMeshController::IsNavMeshCalculated()) {
        return;
    }
    if (spawnTypes.empty()) {
        engine::Log::Error(std::string(kTag) + gameObject()->Name() +
                           " has no spawn types; no visitor is sent.");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(spawnTypes.size()));
    // The clamp keeps the index valid even if Range returned its upper bound: with 3 types, 3
    // would become 2.
    Spawn(spawnTypes[static_cast<std::size_t>(std::min(index, static_cast<int>(spawnTypes.size()) - 1))]);
}

IAnimalVisitor* AnimalSpawner::SpawnVisitorWithRandomAnimal(Animal::Type animalType,
                                                            SicknessType sicknessType) {
    return Spawn(SpawnType{animalType, sicknessType});
}

// The offsets on x and z are independent, so the area is a square, not a circle: a radius of 2
// allows a corner about 2.8 away.
engine::Vector3 AnimalSpawner::RandomVisitorPosition() const {
    const engine::Vector3 origin = spawnPoint ? spawnPoint->Position() : transform()->Position();
    return origin + engine::Vector3(engine::Random::Range(-spawnRadius, spawnRadius), 0.0f,
                                    engine::Random::Range(-spawnRadius, spawnRadius));
}

// The record and its pool are checked before anything is taken, so those failures leave nothing to
// undo. Returns null whenever no visitor is sent.
IAnimalVisitor* AnimalSpawner::Spawn(const SpawnType& spawnType) {
    const Animal* animal = LevelServices::GetAnimal(spawnType.animalType);
    if (!animal) {
        return nullptr;
    }
    if (!animal->Pool()) {
        engine::Log::Error(std::string(kTag) + "Animal " + std::string(EnumName(spawnType.animalType)) +
                           " has no pool; no visitor is sent.");
        return nullptr;
    }
    const engine::Vector3 visitorPosition = RandomVisitorPosition();

    engine::GameObject* animalObject = animal->Pool()->GetPooledObject(false);
    AnimalBehaviour* animalBehaviour = animalObject ? animalObject->GetComponent<AnimalBehaviour>() : nullptr;
    if (!animalBehaviour) {
        engine::Log::Error(std::string(kTag) + "Animal " + std::string(EnumName(spawnType.animalType)) +
                           " has no animal object with an AnimalBehaviour; no visitor is sent.");
        return nullptr;
    }
    engine::Transform* animalTransform = animalObject->transform();
    animalTransform->SetPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    animalTransform->SetLocalScale(engine::Vector3(1.0f));
    // Initialise resets the per-life fields, so the sickness has to be set after it. The object is
    // activated only once both are done.
    animalBehaviour->Initialise(animal, zone, this);
    animalBehaviour->SetSickness(LevelServices::GetSickness(spawnType.sicknessType));
    animalTransform->SetLocalScale(engine::Vector3(1.0f));
    animalObject->SetActive(true);

    IAnimalVisitor* visitor = TakeVisitor(visitorPosition);
    if (!visitor) {
        // Nobody to bring it: the animal goes straight back to its pool.
        animalBehaviour->OnDisabled();
        animalObject->SetActive(false);
        return nullptr;
    }
    // A visitor that does not implement IAnimalCarrying is still sent, but without the animal in
    // its hands.
    if (auto* carrier = dynamic_cast<IAnimalCarrying*>(visitor)) {
        carrier->CarryAnimal(animalBehaviour);
    }
    const engine::Vector3 placePosition = GetRandomPositionSpawnPosition();
    // Animal and visitor get the same point, so it is drawn once and shared; a second draw would
    // give a different place.
    animalBehaviour->SetSpawnPoint(placePosition);
    visitor->SetPlacePosition(placePosition);
    if (zone) {
        // Registered with the zone while still being carried in, before the delivery starts.
        zone->AddWaitingAnimal(animalBehaviour);
    }
    spawnedVisitors.push_back(visitor);
    ++spawnedVisitorsCount;
    visitor->StartDelivering();
    return visitor;
}

IAnimalVisitor* AnimalSpawner::TakeVisitor(const engine::Vector3& position) {
    engine::GameObject* object = LevelServices::SpawnVisitor();
    if (!object) {
        return nullptr;
    }
    auto* visitor = object->GetComponent<IAnimalVisitor>();
    if (!visitor) {
        engine::Log::Error(std::string(kTag) + "Visitor " + object->Name() + " has no visitor behaviour.");
        object->SetActive(false);
        return nullptr;
    }
    visitor->Initialise(this, position);
    return visitor;
}

IAnimalVisitor* AnimalSpawner::SpawnVisitor() {
    return TakeVisitor(RandomVisitorPosition());
}

// Animals of another class are ignored. If no visitor can be had, the animal is left as it was;
// otherwise the visitor is told of the animal first, then the animal follows.
void AnimalSpawner::SendVisitorFor(IZoneAnimal* zoneAnimal) {
    auto* animal = dynamic_cast<AnimalBehaviour*>(zoneAnimal);
    if (!animal) {
        return;
    }
    if (IAnimalVisitor* visitor = SpawnVisitor()) {
        visitor->TakeAnimal(animal);
        animal->FollowVisitor(visitor);
    }
}

// Visitors from SpawnVisitor were never listed, so the search may find nothing. Lowering the count
// only on a match keeps it equal to the list's size.
void AnimalSpawner::OnVisitorDisabled(IAnimalVisitor* visitor) {
    const auto it = std::find(spawnedVisitors.begin(), spawnedVisitors.end(), visitor);
    if (it != spawnedVisitors.end()) {
        spawnedVisitors.erase(it);
        --spawnedVisitorsCount;
    }
}

engine::Vector3 AnimalSpawner::GetRandomPositionSpawnPosition() const {
    return RandomInBox(transform()->Position(), spawnZoneCenter, spawnZoneSize);
}

engine::Vector3 AnimalSpawner::GetRandomPositionWalkPosition() const {
    return RandomInBox(transform()->Position(), walkingZoneCenter, walkingZoneSize);
}

}  // namespace Tarvel
