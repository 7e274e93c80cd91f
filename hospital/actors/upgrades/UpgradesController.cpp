/*
 * Keeps one registry of upgrades for the whole program, filled by the first controller's
 * Initialise and emptied when that controller is destroyed. Initialise ties each upgrade to its
 * saved level and then registers it; the static lookups find nothing before that. Both ways to the
 * next stage end in the upgrade's UpgradeStage and differ in whether a payment is taken first.
 */
#include "hospital/actors/upgrades/UpgradesController.h"

#include <map>

#include "hospital/core/money/CurrenciesController.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/save/SaveController.h"
#include "platform/save/StringHash.h"

namespace Tarvel::Upgrades {
namespace {

// The map's plain pointers stay valid because activeUpgrades shares ownership of the same objects,
// so the two are filled and cleared together.
struct Registry {
    engine::Ref<UpgradesController> instance;
    std::vector<std::shared_ptr<BaseUpgrade>> activeUpgrades;
    std::map<UpgradeType, BaseUpgrade*> activeUpgradesLink;
};

Registry& R() {
    static Registry registry;
    return registry;
}

std::string TypeText(UpgradeType type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

UpgradesController* UpgradesController::Instance() {
    return R().instance.Get();
}

void UpgradesController::Awake() {
    if (UpgradesController* other = Instance(); other && other != this) {
        engine::Log::Warning(
            "[Perks]: A second upgrades controller was created; the first one stays in use.");
        return;
    }
    R().instance = this;
}

void UpgradesController::OnDestroy() {
    if (Instance() == this) {
        R().instance = nullptr;
    }
    // A controller that was turned away in Initialise stops here, so it cannot empty the registry
    // of the one in use.
    if (!initialised) {
        return;
    }
    // The upgrades are settings assets that outlive the scene, and the save store may be forgotten
    // after it: no upgrade may keep pointing into the store.
    for (const auto& upgrade : upgradesDatabase.upgrades) {
        if (upgrade) {
            // From here on UpgradeLevel reads the upgrade's own unsaved level instead of the saved
            // one.
            upgrade->SetSave(nullptr);
        }
    }
    R().activeUpgrades.clear();
    R().activeUpgradesLink.clear();
}

// The type's name is part of the key, so changing what EnumName returns for a type would cut it
// off from its saved level.
std::string UpgradesController::SaveName(UpgradeType type) {
    return std::string(SAVE_UNIQUE_IDENTIFIER) + std::to_string(engine::StringHash(EnumName(type)));
}

void UpgradesController::Initialise() {
    if (initialised) {
        return;
    }
    if (UpgradesController* other = Instance(); other && other != this) {
        engine::Log::Warning("[Perks]: Only the first upgrades controller of the scene is initialised.");
        return;
    }
    // Set here as well as in Awake, so that Initialise also works when it runs first.
    R().instance = this;
    initialised = true;
    Registry& r = R();
    r.activeUpgrades.clear();
    r.activeUpgradesLink.clear();
    for (const auto& upgrade : upgradesDatabase.upgrades) {
        if (!upgrade) {
            engine::Log::Warning("[Perks]: The upgrades database has an empty entry; it is skipped.");
            continue;
        }
        const std::string name = SaveName(upgrade->UpgradeType());
        auto* saveObject = engine::SaveController::GetSaveObject<UpgradeSavableObject>(name);
        if (!saveObject) {
            engine::Log::Error("[Perks]: No saved object for " + TypeText(upgrade->UpgradeType()) +
                               "; its progress will not be saved");
        }
        upgrade->SetSave(saveObject);
        // A second upgrade of a type shares the save link but is not registered.
        if (r.activeUpgradesLink.contains(upgrade->UpgradeType())) {
            continue;
        }
        // Runs after SetSave, so an upgrade's own Initialise can already read its saved level.
        upgrade->Initialise();
        r.activeUpgradesLink.emplace(upgrade->UpgradeType(), upgrade.get());
        r.activeUpgrades.push_back(upgrade);
    }
}

BaseUpgrade* UpgradesController::GetUpgradeByType(UpgradeType type) {
    const auto& link = R().activeUpgradesLink;
    if (const auto it = link.find(type); it != link.end()) {
        return it->second;
    }
    engine::Log::Error("[Perks]: Upgrade with type " + TypeText(type) + " isn't registered!");
    return nullptr;
}

void UpgradesController::ReportWrongClass(UpgradeType type) {
    engine::Log::Error("[Perks]: Upgrade with type " + TypeText(type) + " is not of the requested class");
}

const std::vector<std::shared_ptr<BaseUpgrade>>& UpgradesController::ActiveUpgrades() {
    return R().activeUpgrades;
}

bool UpgradesController::PurchaseNextStage(BaseUpgrade* upgrade) {
    if (!upgrade || upgrade->IsMaxedOut()) {
        return false;
    }
    const BaseUpgradeStage* next = upgrade->NextStage();
    if (!next) {
        return false;  // a saved level below the list: there is nothing sound to sell
    }
    // Prices are always paid in money, whatever currency the stage names.
    const int price = next->price < 0 ? 0 : next->price;
    if (!CurrenciesController::HasAmount(Currency::Type::Money, price) ||
        !CurrenciesController::Substract(Currency::Type::Money, price, true)) {
        return false;
    }
    // Reached only once the money is taken; a failed Substract returns before the level moves.
    upgrade->UpgradeStage();
    return true;
}

bool UpgradesController::UnlockNextStageForFree(BaseUpgrade* upgrade) {
    // NextStage is checked besides IsMaxedOut because a level below the list passes the first
    // test: with 3 stages, level -3 gives -2 >= 3, which is false, and the stage at -2 is null.
    if (!upgrade || upgrade->IsMaxedOut() || !upgrade->NextStage()) {
        return false;
    }
    upgrade->UpgradeStage();
    return true;
}

}  // namespace Tarvel::Upgrades
