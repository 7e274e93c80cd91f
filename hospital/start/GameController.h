#pragma once
// The hospital main scene's owner: opens the save store when it is created and, when the scene
// starts, initialises the hospital's controllers in one fixed order, then lets the loading screen go.
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class PoolManager;
class CurrenciesController;
class ItemController;
namespace Upgrades {
class UpgradesController;
}
namespace LevelSystem {
class LevelController;
}

class GameController : public engine::Component {
public:
    // Editor data: the controllers of the same scene. uiController is the UIController (or an
    // IUIPageController); the modules not built as named classes are reached through
    // IGameControllerModule. Any of them may be empty.
    engine::Ref<LevelSystem::LevelController> levelController;
    engine::Ref<PoolManager> poolManager;
    engine::Ref<CurrenciesController> currenciesController;
    engine::Ref<ItemController> itemController;
    engine::Ref<Upgrades::UpgradesController> upgradesController;
    engine::Ref<engine::Component> particlesController;
    engine::Ref<engine::Component> floatingTextController;
    engine::Ref<engine::Component> uiController;
    engine::Ref<engine::Component> navigationController;
    engine::Ref<engine::Component> tutorialController;

    static GameController* Instance();
    // Names every save object of the hospital in the engine's SaveNames, so a dump of the store
    // names their containers: "level", "tutorial", each currency's and each upgrade's.
    static void RegisterSaveNames();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitialiseGame();
    void OnGameLoaded();
    bool IsGameInitialised() const { return initialised; }
    // The steps InitialiseGame ran, in order (for the trace and the tests).
    const std::vector<std::string>& StartOrder() const { return startOrder; }

private:
    void Step(const char* name, engine::Component* module);

    bool initialised = false;
    std::vector<std::string> startOrder;
};

}  // namespace Tarvel
