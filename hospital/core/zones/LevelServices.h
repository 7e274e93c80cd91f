#pragma once
// What the zones, tables and actors ask of the running level: its pooled purchase areas, ad buttons
// and triggers, waiting indicators, visitors and nurses, the animal and sickness lookups, the
// pick-up and nurse values and the player. LevelController, above them all, fills it as it starts
// the level and empties it with its scene; it is static, as one hospital runs at a time.
#include <map>
#include <memory>
#include <vector>

#include "hospital/core/pools/Pool.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/records/SicknessType.h"
#include "hospital/core/sickness/Sickness.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class PurchaseAreaBehaviour;
class PurchaseAreaAdTrigger;
class WaitingIndicatorBehaviour;

namespace LevelSystem {

// The player character as the level sees it: initialised once it is created.
class ILevelPlayer {
public:
    virtual ~ILevelPlayer() = default;
    virtual void Initialise() = 0;
};

class LevelServices {
public:
    static engine::GameObject* PlayerObject();
    static float ItemPickUpDuration();
    static float AnimalPickUpDuration();
    static float NurseMovementSpeed();
    static float NurseAngularSpeed();
    static float NurseAcceleration();
    static float NurseBlendTreeMultiplier();
    // Null (with a log line) for a type the database lacks.
    static const Animal* GetAnimal(Animal::Type animalType);
    static const Sickness* GetSickness(SicknessType sicknessType);

    // Pooled objects, activated; null (with a log line) when there is no level controller or template.
    static engine::GameObject* SpawnVisitor();
    static PurchaseAreaBehaviour* CreatePurchaseZone();
    static PurchaseAreaBehaviour* CreateTablePurchaseZone();
    static PurchaseAreaBehaviour* CreateTableAreaPurchaseZone();
    static engine::GameObject* CreateTableZoneAdButton();
    static PurchaseAreaAdTrigger* CreatePurchaseAreaAdTrigger();
    static WaitingIndicatorBehaviour* CreateWaitingIndicator(const engine::Vector3& spawnPosition);
    static engine::GameObject* SpawnNurse(const engine::Vector3& spawnPosition);

    static Pool* VisitorPool();
    static Pool* NursePool();
    static Pool* PurchaseZonePool();

protected:
    // Filled by the level controller; emptied when its scene goes.
    struct State {
        engine::Ref<engine::GameObject> player;
        std::vector<Animal> animals;
        std::map<Animal::Type, int> animalsLink;
        std::vector<Sickness> sicknesses;
        std::map<SicknessType, int> sicknessesLink;
        std::unique_ptr<Pool> visitorPool, purchaseZonePool, tablePurchaseZonePool, tableAreaPurchaseZonePool,
            tableAreaAdButtonPool, purchaseAreaAdTriggerPool, waitingIndicatorPool, nursePool;
        float itemPickUpDuration = 0.0f;
        float animalPickUpDuration = 0.0f;
        float nurseMovementSpeed = 0.0f;
        float nurseAngularSpeed = 0.0f;
        float nurseAcceleration = 0.0f;
        float nurseBlendTreeMultiplier = 0.0f;
    };
    static State& Services();

private:
    static engine::GameObject* Take(Pool* pool, const char* what);
};

}  // namespace LevelSystem
}  // namespace Tarvel
