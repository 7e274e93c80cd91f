#include "hospital/start/LevelController.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/nurses/NurseBehaviour.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/NurseMovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelSave.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshController.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/save/SaveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Tarvel::LevelSystem {

namespace {
constexpr const char* kTag = "[Level System]: ";
}

// The static state of the one running hospital beside its services; emptied when its controller is
// destroyed.
struct LevelController::Pools {
    engine::Ref<LevelController> levelController;
    engine::Ref<Level> currentLevel;
    LevelSave* levelSaveData = nullptr;  // owned by the save store
    engine::Event<Level*> onLevelLoaded;
    engine::Event<engine::GameObject*> onPlayerPlaced;
};

LevelController::Pools& LevelController::P() {
    static Pools pools;
    return pools;
}

LevelController* LevelController::Instance() {
    return P().levelController.Get();
}

void LevelController::Awake() {
    if (LevelController* other = Instance(); other && other != this) {
        engine::Log::Warning(std::string(kTag) +
                             "A second level controller was created; the first one stays in use.");
        return;
    }
    P().levelController = this;
}

void LevelController::OnDestroy() {
    if (Instance() != this) {
        return;
    }
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.RemoveOwner(this);
    Upgrades::UpgradesEventsHandler::Events().OnStagesChanged.RemoveOwner(this);
    if (P().levelSaveData) {
        P().levelSaveData->LinkZones({});
    }
    // Everything static goes with the scene, so the next visit starts as the first did.
    P() = Pools{};
    Services() = State{};
}

bool LevelController::Initialise() {
    if (initialised) {
        return true;
    }
    Pools& p = P();
    State& s = Services();
    p.levelController = this;
    auto single = [](const engine::Template& t, int size) -> std::unique_ptr<Pool> {
        if (!t) {
            return nullptr;  // a level without that kind of object; asking for one logs
        }
        auto pool = std::make_unique<Pool>(PoolSettings(t, size, true));
        pool->Initialize();
        return pool;
    };
    s.purchaseZonePool = single(purchaseZoneObject, 0);
    s.tablePurchaseZonePool = single(tablePurchaseZoneObject, 0);
    s.tableAreaPurchaseZonePool = single(tableAreaPurchaseZoneObject, 0);
    s.tableAreaAdButtonPool = single(tableAreaAdButtonObject, 0);
    s.purchaseAreaAdTriggerPool = single(purchaseAreaAdTriggerObject, 0);
    s.waitingIndicatorPool = single(waitingIndicatorObject, kWaitingIndicatorPoolSize);

    s.sicknesses = sicknessDatabase.Sicknesses();
    s.sicknessesLink.clear();
    for (int i = 0; i < static_cast<int>(s.sicknesses.size()); ++i) {
        const SicknessType type = s.sicknesses[static_cast<std::size_t>(i)].SicknessType();
        if (!s.sicknessesLink.emplace(type, i).second) {
            engine::Log::Error(std::string(kTag) + "Sickness type " + std::string(EnumName(type)) +
                               " is listed twice in the sickness database; the level is not started.");
            return false;
        }
    }
    for (Sickness& sickness : s.sicknesses) {
        sickness.Initialise();
    }

    std::vector<Pool::MultiPoolTemplate> visitors;
    for (const engine::Template& t : animalsDatabase.VisitorTemplates()) {
        visitors.emplace_back(t, 1, false);
    }
    if (!visitors.empty()) {
        s.visitorPool =
            std::make_unique<Pool>(PoolSettings(kVisitorPoolName, visitors, kVisitorPoolSize, true));
        s.visitorPool->Initialize();
    }
    if (nurseTemplateObject) {
        s.nursePool = std::make_unique<Pool>(PoolSettings(kNursePoolName, nurseTemplateObject, 0, true));
        s.nursePool->Initialize();
    }

    s.animals = animalsDatabase.Animals();
    s.animalsLink.clear();
    for (int i = 0; i < static_cast<int>(s.animals.size()); ++i) {
        const Animal::Type type = s.animals[static_cast<std::size_t>(i)].AnimalType();
        if (!s.animalsLink.emplace(type, i).second) {
            engine::Log::Error(std::string(kTag) + "Animal type " + std::string(EnumName(type)) +
                               " is listed twice in the animals database; the level is not started.");
            return false;
        }
    }
    for (Animal& animal : s.animals) {
        animal.Initialise();
    }

    // New stage values are re-applied as a bought stage is: the next pick-up, the nurses at once.
    for (auto* event : {&Upgrades::UpgradesEventsHandler::Events().OnUpgraded,
                        &Upgrades::UpgradesEventsHandler::Events().OnStagesChanged}) {
        event->RemoveOwner(this);
        event->Add([this](UpgradeType type, Upgrades::BaseUpgrade* upgrade) { OnUpgraded(type, upgrade); },
                   this);
    }
    pickUpSpeedUpgrade =
        Upgrades::UpgradesController::GetUpgrade<Upgrades::PickUpSpeedUpgrade>(UpgradeType::PlayerPickUpTime);
    nurseSpeedUpgrade = Upgrades::UpgradesController::GetUpgrade<Upgrades::NurseMovementSpeedUpgrade>(
        UpgradeType::NurseSpeed);
    RecalculatePickUpSpeed();
    RecalculateNurseSpeed();

    p.levelSaveData = engine::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
    if (!p.levelSaveData) {
        engine::Log::Error(std::string(kTag) +
                           "The save store has no \"level\" record; the level is not started.");
        return false;
    }
    initialised = true;
    LoadLevel(p.levelSaveData->CurrentLevelID);
    return true;
}

void LevelController::LoadLevel(int levelID) {
    Pools& p = P();
    if (p.levelSaveData) {
        p.levelSaveData->CurrentLevelID = levelID;
    }
    engine::NavMeshController::SetNavMeshSurface(navMeshSurface.Get());
    const LevelData* level = levelsDatabase.GetLevelByIndex(levelID);
    if (!level) {
        return;  // logged by the database
    }
    if (!engine::SceneRegistry::Exists(level->levelName)) {
        engine::Log::Error(std::string(kTag) + "No scene is called \"" + level->levelName + "\".");
        return;
    }
    engine::SceneManager::LoadSceneAsync(level->levelName, engine::LoadSceneMode::Additive);
}

void LevelController::OnLevelCreated(Level* level) {
    Pools& p = P();
    State& s = Services();
    if (!initialised || !p.levelSaveData) {
        engine::Log::Warning(std::string(kTag) + "A level reported itself before the controller was ready.");
        return;
    }
    if (p.currentLevel) {
        engine::Log::Warning(std::string(kTag) +
                             "A second level reported itself; the first one stays in use.");
        return;
    }
    p.currentLevel = level;
    level->OnLevelLoaded(*p.levelSaveData);

    engine::Component* playerBehavior = nullptr;
    if (engine::GameObject* player = engine::Instantiate(playerTemplateObject)) {
        player->transform()->SetLocalPosition(engine::Vector3(0.0f));
        player->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        player->transform()->SetLocalScale(engine::Vector3(1.0f));
        s.player = player;
        if (auto* levelPlayer = player->GetComponent<ILevelPlayer>()) {
            playerBehavior = dynamic_cast<engine::Component*>(levelPlayer);
            levelPlayer->Initialise();
        }
    }
    level->InitialisePlayer(playerBehavior);
    level->RecalculateNurses();
    WarmPools(*level);
    if (s.player) {
        s.player->transform()->SetPosition(level->GetSpawnPoint());
        // The camera follows the player's camera target, which starts where the player now stands.
        engine::Transform* follow = s.player->transform();
        if (auto* walker = s.player->GetComponent<PlayerBehavior>(); walker && walker->CameraTarget()) {
            follow = walker->CameraTarget();
            follow->SetPosition(s.player->transform()->Position());
        }
        CameraController::SetMainTarget(follow);
        p.onPlayerPlaced(s.player.Get());
    }
    // The walkable geometry lives in the level scene; a surface on the level's own object stands in
    // when the main scene names none.
    if (!navMeshSurface) {
        if (auto* surface = level->GetComponent<engine::NavMeshSurface>()) {
            engine::NavMeshController::SetNavMeshSurface(surface);
        }
    }
    engine::Ref<Level> levelRef(level);
    engine::NavMeshController::CalculateNavMesh([levelRef] {
        if (levelRef && CurrentLevel() == levelRef.Get()) {
            P().onLevelLoaded(levelRef.Get());
        }
    });
}

void LevelController::WarmPools(const Level& level) {
    // The most patients of each kind, and of each kind and sickness, a zone can hold at once: fewer
    // waiting than it has free tables and one on each table (a table each, together), the cured
    // ones walking out (one per table), and those in the arms of its nurses and of the player,
    // who take patients off the waiting list and so let more come.
    int playerCarries = 0, playerItems = 0;
    if (const auto* strength = Upgrades::UpgradesController::GetUpgrade<Upgrades::CharacterStrengthUpgrade>(
            UpgradeType::PlayerStrength)) {
        for (const auto& stage : strength->upgrades) {
            playerCarries = std::max(playerCarries, stage.animalsCapacity);
            playerItems = std::max(playerItems, stage.itemsCapacity);
        }
    }
    std::map<Animal::Type, int> perAnimal;
    std::map<std::pair<SicknessType, Animal::Type>, int> perSickness;
    int tables = 0, patients = 0, visitors = 0, allNurses = 0;
    for (const auto& ref : level.Zones()) {
        const Zone* zone = ref.Get();
        auto* spawner = zone ? dynamic_cast<AnimalSpawner*>(zone->animalSpawner.Get()) : nullptr;
        if (!spawner) {
            continue;
        }
        int zoneTables = 0;
        for (const auto& area : zone->tableZones) {
            if (const auto* tableArea = dynamic_cast<const IZoneTableArea*>(area.Get())) {
                zoneTables += tableArea->TablesAmount();
            }
        }
        const int nurses = static_cast<int>(zone->nurseZoneSettings.NurseSettingsList().size());
        const int alive = 2 * zoneTables + NurseBehaviour::MAX_ANIMALS_AMOUNT * nurses + playerCarries;
        std::set<Animal::Type> animals;
        std::set<std::pair<SicknessType, Animal::Type>> sicknesses;
        for (const SpawnType& type : spawner->spawnTypes) {
            animals.insert(type.animalType);
            sicknesses.insert({type.sicknessType, type.animalType});
        }
        for (Animal::Type type : animals) {
            perAnimal[type] += alive;
        }
        for (const auto& key : sicknesses) {
            perSickness[key] += alive;
        }
        spawner->ReserveVisitors(alive);
        tables += zoneTables;
        patients += alive;
        visitors += 3 * zoneTables;
        allNurses += nurses;
    }
    // Every look is drawn at random, so each is warmed as if all those patients had drawn it; the cap
    // keeps a level with an unexpected number of tables from building without end.
    auto warm = [](Pool* pool, int copies) { return pool ? pool->Warm(std::min(copies, kMaxWarmCopiesPerLook)) : 0; };
    int made = 0;
    for (const auto& [type, copies] : perAnimal) {
        if (const Animal* animal = GetAnimal(type)) {
            made += warm(animal->Pool(), copies);
        }
    }
    for (const auto& [key, copies] : perSickness) {
        const Sickness* sickness = GetSickness(key.first);
        const Sickness::AnimalBehaviourCase* looks = sickness ? sickness->FindCase(key.second) : nullptr;
        if (looks) {
            made += warm(looks->pool.get(), copies);
        }
    }
    // Visitors come for the tables alone: per table one bringing a patient, one walking out after
    // putting it down, one fetching a cured one. An effect plays at most once per table at a time.
    made += warm(Services().visitorPool.get(), visitors);
    made += ParticlesController::WarmParticles(std::min(tables, kMaxWarmCopiesPerLook));
    // Items of a kind are in the hands of the player and the nurses, or on their way to a patient
    // on a table; each patient on a table shows the item it needs.
    for (const Item& item : ItemController::GetItems()) {
        made += warm(item.pool.get(), playerItems + NurseBehaviour::MAX_ITEMS_AMOUNT * allNurses + tables);
    }
    if (ItemController* items = ItemController::Instance()) {
        made += warm(items->IndicatorPool(), tables);
    }
    engine::Log::Info(std::string(kTag) + "Made " + std::to_string(made) + " pooled copies ahead for " +
                      std::to_string(patients) + " patients at " + std::to_string(tables) + " tables.");
}

bool LevelController::SetAnimalReward(Animal::Type type, Currency::Type rewardType, int rewardAmount) {
    State& s = Services();
    const auto it = s.animalsLink.find(type);
    if (it == s.animalsLink.end() || it->second < 0 || it->second >= static_cast<int>(s.animals.size())) {
        return false;
    }
    // In place: cats hold a pointer to their record.
    Animal& animal = s.animals[static_cast<std::size_t>(it->second)];
    animal.rewardType = rewardType;
    animal.rewardAmount = rewardAmount;
    return true;
}

void LevelController::RecalculatePickUpSpeed() {
    // Without editor defaults there are no values to keep: a level saved outside the stages takes
    // the nearest stage, so pick-ups never become instant.
    const auto* stage = pickUpSpeedUpgrade ? pickUpSpeedUpgrade->GetCurrentStage() : nullptr;
    if (!stage && pickUpSpeedUpgrade) {
        stage = pickUpSpeedUpgrade->NearestStage();
    }
    if (!stage) {
        return;
    }
    Services().itemPickUpDuration = stage->itemPickUpDuration;
    Services().animalPickUpDuration = stage->animalPickUpDuration;
    DispenserBuilding::SetItemPickUpDuration(stage->itemPickUpDuration);
}

void LevelController::RecalculateNurseSpeed() {
    // As above: nurses with no stage to read would stand still.
    const auto* stage = nurseSpeedUpgrade ? nurseSpeedUpgrade->GetCurrentStage() : nullptr;
    if (!stage && nurseSpeedUpgrade) {
        stage = nurseSpeedUpgrade->NearestStage();
    }
    if (!stage) {
        return;
    }
    Services().nurseMovementSpeed = stage->nurseMovementSpeed;
    Services().nurseAngularSpeed = stage->nurseAngularSpeed;
    Services().nurseAcceleration = stage->nurseAcceleration;
    Services().nurseBlendTreeMultiplier = stage->nurseBlendTreeMultiplier;
}

void LevelController::OnUpgraded(UpgradeType upgradeType, Upgrades::BaseUpgrade*) {
    if (upgradeType == UpgradeType::NurseSpeed) {
        RecalculateNurseSpeed();
        if (Level* level = CurrentLevel()) {
            level->RecalculateNurses();
        }
    } else if (upgradeType == UpgradeType::PlayerPickUpTime) {
        RecalculatePickUpSpeed();
    }
}

Level* LevelController::CurrentLevel() {
    return P().currentLevel.Get();
}
LevelSave* LevelController::LevelSaveData() {
    return P().levelSaveData;
}
engine::Event<Level*>& LevelController::OnLevelLoaded() {
    return P().onLevelLoaded;
}
engine::Event<engine::GameObject*>& LevelController::OnPlayerPlaced() {
    return P().onPlayerPlaced;
}

}  // namespace Tarvel::LevelSystem
