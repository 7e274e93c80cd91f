#include "hospital/core/level/LevelController.h"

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
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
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

// The static state of the one running hospital; emptied when its controller is destroyed.
struct LevelController::Pools {
    engine::Ref<LevelController> levelController;
    engine::Ref<Level> currentLevel;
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
    if (P().levelSaveData) {
        P().levelSaveData->LinkZones({});
    }
    // Everything static goes with the scene, so the next visit starts as the first did.
    P() = Pools{};
}

bool LevelController::Initialise() {
    if (initialised) {
        return true;
    }
    Pools& p = P();
    p.levelController = this;
    auto single = [](const engine::Template& t, int size) -> std::unique_ptr<Pool> {
        if (!t) {
            return nullptr;  // a level without that kind of object; asking for one logs
        }
        auto pool = std::make_unique<Pool>(PoolSettings(t, size, true));
        pool->Initialize();
        return pool;
    };
    p.purchaseZonePool = single(purchaseZoneObject, 0);
    p.tablePurchaseZonePool = single(tablePurchaseZoneObject, 0);
    p.tableAreaPurchaseZonePool = single(tableAreaPurchaseZoneObject, 0);
    p.tableAreaAdButtonPool = single(tableAreaAdButtonObject, 0);
    p.purchaseAreaAdTriggerPool = single(purchaseAreaAdTriggerObject, 0);
    p.waitingIndicatorPool = single(waitingIndicatorObject, kWaitingIndicatorPoolSize);

    p.sicknesses = sicknessDatabase.Sicknesses();
    p.sicknessesLink.clear();
    for (int i = 0; i < static_cast<int>(p.sicknesses.size()); ++i) {
        const SicknessType type = p.sicknesses[static_cast<std::size_t>(i)].SicknessType();
        if (!p.sicknessesLink.emplace(type, i).second) {
            engine::Log::Error(std::string(kTag) + "Sickness type " + std::string(EnumName(type)) +
                               " is listed twice in the sickness database; the level is not started.");
            return false;
        }
    }
    for (Sickness& sickness : p.sicknesses) {
        sickness.Initialise();
    }

    std::vector<Pool::MultiPoolTemplate> visitors;
    for (const engine::Template& t : animalsDatabase.VisitorTemplates()) {
        visitors.emplace_back(t, 1, false);
    }
    if (!visitors.empty()) {
        p.visitorPool =
            std::make_unique<Pool>(PoolSettings(kVisitorPoolName, visitors, kVisitorPoolSize, true));
        p.visitorPool->Initialize();
    }
    if (nurseTemplateObject) {
        p.nursePool = std::make_unique<Pool>(PoolSettings(kNursePoolName, nurseTemplateObject, 0, true));
        p.nursePool->Initialize();
    }

    p.animals = animalsDatabase.Animals();
    p.animalsLink.clear();
    for (int i = 0; i < static_cast<int>(p.animals.size()); ++i) {
        const Animal::Type type = p.animals[static_cast<std::size_t>(i)].AnimalType();
        if (!p.animalsLink.emplace(type, i).second) {
            engine::Log::Error(std::string(kTag) + "Animal type " + std::string(EnumName(type)) +
                               " is listed twice in the animals database; the level is not started.");
            return false;
        }
    }
    for (Animal& animal : p.animals) {
        animal.Initialise();
    }

    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.RemoveOwner(this);
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Add(
        [this](UpgradeType type, Upgrades::BaseUpgrade* upgrade) { OnUpgraded(type, upgrade); }, this);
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
        p.player = player;
        if (auto* levelPlayer = player->GetComponent<ILevelPlayer>()) {
            playerBehavior = dynamic_cast<engine::Component*>(levelPlayer);
            levelPlayer->Initialise();
        }
    }
    level->InitialisePlayer(playerBehavior);
    level->RecalculateNurses();
    WarmPools(*level);
    if (p.player) {
        p.player->transform()->SetPosition(level->GetSpawnPoint());
        // The camera follows the player's camera target, which starts where the player now stands.
        engine::Transform* follow = p.player->transform();
        if (auto* walker = p.player->GetComponent<PlayerBehavior>(); walker && walker->CameraTarget()) {
            follow = walker->CameraTarget();
            follow->SetPosition(p.player->transform()->Position());
        }
        CameraController::SetMainTarget(follow);
        p.onPlayerPlaced(p.player.Get());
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
    Pools& p = P();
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
    made += warm(p.visitorPool.get(), visitors);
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
    P().itemPickUpDuration = stage->itemPickUpDuration;
    P().animalPickUpDuration = stage->animalPickUpDuration;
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
    P().nurseMovementSpeed = stage->nurseMovementSpeed;
    P().nurseAngularSpeed = stage->nurseAngularSpeed;
    P().nurseAcceleration = stage->nurseAcceleration;
    P().nurseBlendTreeMultiplier = stage->nurseBlendTreeMultiplier;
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
engine::GameObject* LevelController::PlayerObject() {
    return P().player.Get();
}
float LevelController::ItemPickUpDuration() {
    return P().itemPickUpDuration;
}
float LevelController::AnimalPickUpDuration() {
    return P().animalPickUpDuration;
}
float LevelController::NurseMovementSpeed() {
    return P().nurseMovementSpeed;
}
float LevelController::NurseAngularSpeed() {
    return P().nurseAngularSpeed;
}
float LevelController::NurseAcceleration() {
    return P().nurseAcceleration;
}
float LevelController::NurseBlendTreeMultiplier() {
    return P().nurseBlendTreeMultiplier;
}
Pool* LevelController::VisitorPool() {
    return P().visitorPool.get();
}
Pool* LevelController::NursePool() {
    return P().nursePool.get();
}
Pool* LevelController::PurchaseZonePool() {
    return P().purchaseZonePool.get();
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

const Animal* LevelController::GetAnimal(Animal::Type animalType) {
    const auto it = P().animalsLink.find(animalType);
    if (it == P().animalsLink.end()) {
        engine::Log::Error(std::string(kTag) + "No animal of type " + std::string(EnumName(animalType)) +
                           ".");
        return nullptr;
    }
    return &P().animals[static_cast<std::size_t>(it->second)];
}

const Sickness* LevelController::GetSickness(SicknessType sicknessType) {
    const auto it = P().sicknessesLink.find(sicknessType);
    if (it == P().sicknessesLink.end()) {
        engine::Log::Error(std::string(kTag) + "No sickness of type " + std::string(EnumName(sicknessType)) +
                           ".");
        return nullptr;
    }
    return &P().sicknesses[static_cast<std::size_t>(it->second)];
}

engine::GameObject* LevelController::Take(Pool* pool, const char* what) {
    if (!pool) {
        engine::Log::Error(std::string(kTag) + "No " + what + " pool: the level controller has not started.");
        return nullptr;
    }
    return pool->GetPooledObject(true);
}

engine::GameObject* LevelController::SpawnVisitor() {
    Pools& p = P();
    if (!p.visitorPool) {
        engine::Log::Error(std::string(kTag) + "No visitor pool: the animals database lists no visitor.");
        return nullptr;
    }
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

PurchaseAreaBehaviour* LevelController::CreatePurchaseZone() {
    engine::GameObject* go = Take(P().purchaseZonePool.get(), "purchase area");
    return go ? go->GetComponent<PurchaseAreaBehaviour>() : nullptr;
}
PurchaseAreaBehaviour* LevelController::CreateTablePurchaseZone() {
    engine::GameObject* go = Take(P().tablePurchaseZonePool.get(), "table purchase area");
    return go ? go->GetComponent<PurchaseAreaBehaviour>() : nullptr;
}
PurchaseAreaBehaviour* LevelController::CreateTableAreaPurchaseZone() {
    engine::GameObject* go = Take(P().tableAreaPurchaseZonePool.get(), "table area purchase area");
    return go ? go->GetComponent<PurchaseAreaBehaviour>() : nullptr;
}
engine::GameObject* LevelController::CreateTableZoneAdButton() {
    return Take(P().tableAreaAdButtonPool.get(), "table area ad button");
}
PurchaseAreaAdTrigger* LevelController::CreatePurchaseAreaAdTrigger() {
    engine::GameObject* go = Take(P().purchaseAreaAdTriggerPool.get(), "ad trigger");
    return go ? go->GetComponent<PurchaseAreaAdTrigger>() : nullptr;
}
WaitingIndicatorBehaviour* LevelController::CreateWaitingIndicator(const engine::Vector3& spawnPosition) {
    Pool* pool = P().waitingIndicatorPool.get();
    engine::GameObject* go =
        pool ? pool->GetPooledObject(spawnPosition, true) : Take(pool, "waiting indicator");
    return go ? go->GetComponent<WaitingIndicatorBehaviour>() : nullptr;
}
engine::GameObject* LevelController::SpawnNurse(const engine::Vector3& spawnPosition) {
    Pool* pool = P().nursePool.get();
    return pool ? pool->GetPooledObject(spawnPosition, true) : Take(pool, "nurse");
}

}  // namespace Tarvel::LevelSystem
