/*
 * Answers questions about the running level and hands out its pooled objects from one shared State
 * record, which this code reads but does not fill. Until it is filled, the pick-up and nurse
 * values read 0 and the pools are null, so callers have to come after the level has started.
 * Animals and sicknesses are found in two steps, type to index and index to record. Spawn requests
 * go to the pool for their kind, and the caller gets the object or a component found on it, or
 * null.
 */
#include "hospital/core/zones/LevelServices.h"

#include <string>

#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvel::LevelSystem {

namespace {
constexpr const char* kTag = "[Level System]: ";
}

// Built on the first call, so it does not depend on the order in which static objects of different
// source files are initialised.
LevelServices::State& LevelServices::Services() {
    static State state;
    return state;
}

engine::GameObject* LevelServices::PlayerObject() {
    return Services().player.Get();
}
float LevelServices::ItemPickUpDuration() {
    return Services().itemPickUpDuration;
}
float LevelServices::AnimalPickUpDuration() {
    return Services().animalPickUpDuration;
}
float LevelServices::NurseMovementSpeed() {
    return Services().nurseMovementSpeed;
}
float LevelServices::NurseAngularSpeed() {
    return Services().nurseAngularSpeed;
}
float LevelServices::NurseAcceleration() {
    return Services().nurseAcceleration;
}
float LevelServices::NurseBlendTreeMultiplier() {
    return Services().nurseBlendTreeMultiplier;
}
Pool* LevelServices::VisitorPool() {
    return Services().visitorPool.get();
}
Pool* LevelServices::NursePool() {
    return Services().nursePool.get();
}
Pool* LevelServices::PurchaseZonePool() {
    return Services().purchaseZonePool.get();
}

// Uses find because the map's [] would insert index 0 for an unknown type and so answer with the
// first animal. The pointer leads into the shared vector and may dangle once that vector is
// refilled or grows.
const Animal* LevelServices::GetAnimal(Animal::Type animalType) {
    const auto it = Services().animalsLink.find(animalType);
    if (it == Services().animalsLink.end()) {
        engine::Log::Error(std::string(kTag) + "No animal of type " + std::string(EnumName(animalType)) +
                           ".");
        return nullptr;
    }
    return &Services().animals[static_cast<std::size_t>(it->second)];
}

const Sickness* LevelServices::GetSickness(SicknessType sicknessType) {
    const auto it = Services().sicknessesLink.find(sicknessType);
    if (it == Services().sicknessesLink.end()) {
        engine::Log::Error(std::string(kTag) + "No sickness of type " + std::string(EnumName(sicknessType)) +
                           ".");
        return nullptr;
    }
    // The index is used as it stands, so the link and the vector must be filled together: a link
    // to 3 needs at least four sicknesses.
    return &Services().sicknesses[static_cast<std::size_t>(it->second)];
}

// A null result means either no pool or a pool that gave no object; only the first is logged here.
engine::GameObject* LevelServices::Take(Pool* pool, const char* what) {
    if (!pool) {
        engine::Log::Error(std::string(kTag) + "No " + what + " pool: the level controller has not started.");
        return nullptr;
    }
    return pool->GetPooledObject(true);
}

engine::GameObject* LevelServices::SpawnVisitor() {
    State& p = Services();
    if (!p.visitorPool) {
        engine::Log::Error(std::string(kTag) + "No visitor pool: the animals database lists no visitor.");
        return nullptr;
    }
    // Taken inactive so that position, rotation and scale are set before the visitor is switched
    // on; a reused one would otherwise start with the pose left from its last use.
    engine::GameObject* visitor = p.visitorPool->GetPooledObject(false);
    if (!visitor) {
        return nullptr;
    }
    visitor->transform()->SetPosition(engine::Vector3(0.0f));
    visitor->transform()->SetRotation(engine::Quat::Euler(engine::Vector3(0.0f, 180.0f, 0.0f)));
    visitor->transform()->SetLocalScale(engine::Vector3(1.0f));
    visitor->SetActive(true);
    return visitor;
}

PurchaseAreaBehaviour* LevelServices::CreatePurchaseZone() {
    engine::GameObject* go = Take(Services().purchaseZonePool.get(), "purchase area");
    return go ? go->GetComponent<PurchaseAreaBehaviour>() : nullptr;
}
PurchaseAreaBehaviour* LevelServices::CreateTablePurchaseZone() {
    engine::GameObject* go = Take(Services().tablePurchaseZonePool.get(), "table purchase area");
    return go ? go->GetComponent<PurchaseAreaBehaviour>() : nullptr;
}
PurchaseAreaBehaviour* LevelServices::CreateTableAreaPurchaseZone() {
    engine::GameObject* go = Take(Services().tableAreaPurchaseZonePool.get(), "table area purchase area");
    return go ? go->GetComponent<PurchaseAreaBehaviour>() : nullptr;
}
engine::GameObject* LevelServices::CreateTableZoneAdButton() {
    return Take(Services().tableAreaAdButtonPool.get(), "table area ad button");
}
PurchaseAreaAdTrigger* LevelServices::CreatePurchaseAreaAdTrigger() {
    engine::GameObject* go = Take(Services().purchaseAreaAdTriggerPool.get(), "ad trigger");
    return go ? go->GetComponent<PurchaseAreaAdTrigger>() : nullptr;
}
WaitingIndicatorBehaviour* LevelServices::CreateWaitingIndicator(const engine::Vector3& spawnPosition) {
    Pool* pool = Services().waitingIndicatorPool.get();
    engine::GameObject* go =
        pool ? pool->GetPooledObject(spawnPosition, true) : Take(pool, "waiting indicator");
    return go ? go->GetComponent<WaitingIndicatorBehaviour>() : nullptr;
}
engine::GameObject* LevelServices::SpawnNurse(const engine::Vector3& spawnPosition) {
    Pool* pool = Services().nursePool.get();
    return pool ? pool->GetPooledObject(spawnPosition, true) : Take(pool, "nurse");
}

}  // namespace Tarvel::LevelSystem
