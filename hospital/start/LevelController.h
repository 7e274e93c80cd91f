#pragma once
// Loads and runs the hospital's level: creates the level-wide pools, the animal and sickness
// lookups and the pick-up and nurse values, loads the level scene on top of the main scene, and when
// the level reports itself restores its zones, places the player and builds the navigation mesh.
// Its services are static, as one hospital runs at a time; all of it is released with the scene.
// The services that zones, tables and actors ask for are LevelServices, below them, which it fills.
#include <map>
#include <memory>
#include <string>

#include "hospital/core/records/AnimalsDatabase.h"
#include "hospital/core/records/LevelsDatabase.h"
#include "hospital/core/records/UpgradeType.h"
#include "hospital/core/sickness/SicknessDatabase.h"
#include "hospital/core/zones/LevelServices.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
class GameObject;
class NavMeshSurface;
}  // namespace engine

namespace Tarvel {

namespace Upgrades {
class BaseUpgrade;
class PickUpSpeedUpgrade;
class NurseMovementSpeedUpgrade;
}  // namespace Upgrades

namespace LevelSystem {

class Level;
class LevelSave;

class LevelController : public engine::Component, public LevelServices {
public:
    static constexpr const char* kVisitorPoolName = "Visitor";
    static constexpr const char* kNursePoolName = "Nurse";
    static constexpr int kVisitorPoolSize = 3;
    static constexpr int kWaitingIndicatorPoolSize = 1;
    // Warmed copies of one look at most, so that a level with an unexpected number of tables does
    // not build without end; the busiest hospital needs up to 16 visitors of one look at once.
    static constexpr int kMaxWarmCopiesPerLook = 16;

    // Editor data.
    LevelsDatabase levelsDatabase;
    AnimalsDatabase animalsDatabase;
    SicknessDatabase sicknessDatabase;
    engine::Ref<engine::NavMeshSurface> navMeshSurface;
    engine::Template purchaseZoneObject;
    engine::Template tablePurchaseZoneObject;
    engine::Template tableAreaPurchaseZoneObject;
    engine::Template tableAreaAdButtonObject;
    engine::Template purchaseAreaAdTriggerObject;
    engine::Template waitingIndicatorObject;
    engine::Template playerTemplateObject;
    engine::Template nurseTemplateObject;

    static LevelController* Instance();
    void Awake() override;
    void OnDestroy() override;

    // Pools, lookups, values from the upgrades, the saved record, then the level scene. False (with
    // a log line) when the data cannot run a level: a repeated animal or sickness type, no level.
    bool Initialise();
    void LoadLevel(int levelID);
    // Called by the level scene's Level when it starts.
    void OnLevelCreated(Level* level);
    bool IsInitialised() const { return initialised; }

    static Level* CurrentLevel();
    static LevelSave* LevelSaveData();

    // Raised with the current level once its navigation mesh is ready.
    static engine::Event<Level*>& OnLevelLoaded();
    // Raised when the player has been placed at the spawn point: the camera follows it from here.
    static engine::Event<engine::GameObject*>& OnPlayerPlaced();

    // A new reward for an animal type (the settings changed): every cat of that type not yet cured
    // pays it, as cats read their record when they are cured. False when the running level has no
    // record of the type.
    static bool SetAnimalReward(Animal::Type type, Currency::Type rewardType, int rewardAmount);

    void RecalculatePickUpSpeed();
    void RecalculateNurseSpeed();
    void OnUpgraded(UpgradeType upgradeType, Upgrades::BaseUpgrade* upgrade);

private:
    struct Pools;
    static Pools& P();
    // Fills the pools of patients, their looks, visitors and effects up to the most the level's
    // zones can have in use at once, so that the steady game never builds a copy.
    static void WarmPools(const Level& level);

    Upgrades::PickUpSpeedUpgrade* pickUpSpeedUpgrade = nullptr;
    Upgrades::NurseMovementSpeedUpgrade* nurseSpeedUpgrade = nullptr;
    bool initialised = false;
};

}  // namespace LevelSystem
}  // namespace Tarvel
