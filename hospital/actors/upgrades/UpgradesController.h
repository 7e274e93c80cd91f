#pragma once
// The registry of the hospital's upgrades: links each upgrade of the database to its saved stage
// index ("upgrades:" followed by the hash of the type's name), finds upgrades by type and buys their
// next stage with money or as an advertisement reward.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hospital/actors/upgrades/BaseUpgrade.h"
#include "hospital/actors/upgrades/UpgradesDatabase.h"
#include "hospital/core/records/UpgradeType.h"
#include "platform/scene/Component.h"

namespace Tarvel::Upgrades {

class UpgradesController : public engine::Component {
public:
    static constexpr std::string_view SAVE_UNIQUE_IDENTIFIER = "upgrades:";

    UpgradesDatabase upgradesDatabase;  // editor data

    static UpgradesController* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Attaches every upgrade of the database to its saved object and registers the first upgrade
    // of each type. Runs once.
    void Initialise();
    bool IsInitialised() const { return initialised; }

    static std::string_view UniqueSaveName() { return SAVE_UNIQUE_IDENTIFIER; }
    // "upgrades:" followed by the decimal hash of the type's name: independent of database order.
    static std::string SaveName(UpgradeType type);

    // The registered upgrade of that type; null with "[Perks]: Upgrade with type {0} isn't registered!".
    static BaseUpgrade* GetUpgradeByType(UpgradeType type);
    // Also null when the registered upgrade is not a T.
    template <class T>
    static T* GetUpgrade(UpgradeType type) {
        BaseUpgrade* upgrade = GetUpgradeByType(type);
        T* typed = dynamic_cast<T*>(upgrade);
        if (upgrade && !typed) {
            ReportWrongClass(type);
        }
        return typed;
    }
    // The registered upgrades in database order.
    static const std::vector<std::shared_ptr<BaseUpgrade>>& ActiveUpgrades();

    // Pays the next stage's price in money and raises the upgrade one stage. False, changing
    // nothing, at the last stage or when the money is short.
    static bool PurchaseNextStage(BaseUpgrade* upgrade);
    // Raises the upgrade one stage free of charge (an advertisement was watched). False at the last
    // stage, so a reward never goes past the stage list.
    static bool UnlockNextStageForFree(BaseUpgrade* upgrade);

private:
    static void ReportWrongClass(UpgradeType type);

    bool initialised = false;
};

}  // namespace Tarvel::Upgrades
