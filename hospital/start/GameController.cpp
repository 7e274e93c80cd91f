/*
 * Runs the hospital's start-up from one controller held in a static slot. Awake claims the slot
 * and opens the save store, Start then runs InitialiseGame, which ends in OnGameLoaded. A
 * controller that finds the slot taken logs a warning and stays passive, because Start and
 * OnDestroy act only for the one in the slot. Each step puts its name in startOrder before it
 * runs, even when the reference behind it is empty.
 */
#include "hospital/start/GameController.h"

#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/tutorial/TutorialSave.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/PoolManager.h"
#include "hospital/core/records/IGameControllerModule.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/start/LevelController.h"
#include "hospital/start/LevelSave.h"
#include "platform/core/Log.h"
#include "platform/loading/GameLoading.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveNames.h"
#include "platform/time/Time.h"

namespace Tarvel {

namespace {
engine::Ref<GameController>& InstanceRef() {
    static engine::Ref<GameController> instance;
    return instance;
}
}  // namespace

GameController* GameController::Instance() {
    return InstanceRef().Get();
}

void GameController::RegisterSaveNames() {
    engine::SaveNames::Register(LevelSystem::LevelSave::kSaveName);
    engine::SaveNames::Register(TutorialSave::kSaveName);
    engine::SaveNames::Register(CurrenciesController::SaveName(Currency::Type::Money));
    // The upgrade types are listed by hand, so a new one is named in a dump only after it is added
    // here.
    for (UpgradeType type : {UpgradeType::PlayerMovementSpeed, UpgradeType::PlayerStrength,
                             UpgradeType::PlayerPickUpTime, UpgradeType::NurseSpeed}) {
        engine::SaveNames::Register(Upgrades::UpgradesController::SaveName(type));
    }
}

void GameController::Awake() {
    if (GameController* other = Instance(); other && other != this) {
        engine::Log::Warning(
            "[Game Controller]: A second game controller was created; the first one stays in use.");
        return;
    }
    InstanceRef() = this;
    // The file is read before any other hospital component starts.
    engine::SaveController::Initialise(engine::Time::time, true, false);
}

void GameController::Start() {
    if (Instance() == this) {
        InitialiseGame();
    }
}

void GameController::OnDestroy() {
    // Only the holder empties the slot; destroying a duplicate leaves the first controller
    // registered.
    if (Instance() == this) {
        InstanceRef() = nullptr;
    }
}

void GameController::Step(const char* name, engine::Component* module) {
    startOrder.emplace_back(name);
    // The cast gives null both for an empty reference and for a component without the interface,
    // so either is recorded in startOrder but not initialised.
    if (auto* m = dynamic_cast<IGameControllerModule*>(module)) {
        m->Initialise();
    }
}

void GameController::InitialiseGame() {
    if (initialised) {
        return;
    }
    // Set before the steps, so a call made from inside one of them returns at once.
    // IsGameInitialised is therefore already true while the steps are still running.
    initialised = true;
    startOrder.emplace_back("PoolManager");
    if (poolManager) {
        poolManager->Initialise();
    }
    Step("UIController", uiController.Get());
    startOrder.emplace_back("ItemController");
    if (itemController) {
        itemController->Initialise();
    }
    startOrder.emplace_back("CurrenciesController");
    if (currenciesController) {
        currenciesController->Initialise();
    }
    startOrder.emplace_back("UpgradesController");
    if (upgradesController) {
        upgradesController->Initialise();
    }
    Step("NavigationController", navigationController.Get());
    // Must follow the upgrades step: LevelController::Initialise fetches the pick-up and nurse
    // speed upgrades and copies their stage values. Its result is not used here, so the later
    // steps run even if it returns false.
    startOrder.emplace_back("LevelController");
    if (levelController) {
        levelController->Initialise();
    }
    Step("ParticlesController", particlesController.Get());
    // The concrete class is initialised directly and any other component goes through Step; both
    // branches record the same name once.
    if (auto* texts = dynamic_cast<FloatingTextController*>(floatingTextController.Get())) {
        startOrder.emplace_back("FloatingTextController");
        texts->Inititalise();
    } else {
        Step("FloatingTextController", floatingTextController.Get());
    }
    Step("TutorialController", tutorialController.Get());
    startOrder.emplace_back("Pages");
    // Second pass over uiController, which Step already offered IGameControllerModule::Initialise;
    // pages are set up here after the other controllers. UIController is tried first, and
    // IUIPageController serves a different implementation.
    if (auto* pages = dynamic_cast<UIController*>(uiController.Get())) {
        pages->Initialise();
    } else if (auto* ui = dynamic_cast<IUIPageController*>(uiController.Get())) {
        ui->InitialisePages();
    }
    OnGameLoaded();
}

void GameController::OnGameLoaded() {
    startOrder.emplace_back("OnGameLoaded");
    engine::GameLoading::MarkAsReadyToHide();
    if (auto* pages = dynamic_cast<UIController*>(uiController.Get())) {
        pages->OnGameLoaded();
    } else if (auto* ui = dynamic_cast<IUIPageController*>(uiController.Get())) {
        ui->OnGameLoaded();
    }
    CameraController::EnableCamera(CameraType::Main);
}

}  // namespace Tarvel
