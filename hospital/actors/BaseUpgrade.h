#pragma once
// An upgrade as a settings asset: its type, title, icon and ordered stages (stage 0 first, the
// starting one). The saved level and the purchase operations join this class with the save store.
#include <string>
#include <vector>

#include "hospital/actors/BaseUpgradeStage.h"
#include "hospital/core/UpgradeType.h"

namespace Tarvel::Upgrades {

class BaseUpgrade {
public:
    Tarvel::Upgrades::UpgradeType upgradeType = Tarvel::Upgrades::UpgradeType::None;
    std::string title;
    std::string icon;

    virtual ~BaseUpgrade() = default;

    virtual Tarvel::Upgrades::UpgradeType UpgradeType() const { return upgradeType; }
    virtual const std::string& Title() const { return title; }
    const std::string& Icon() const { return icon; }
    // The stages, in order.
    virtual std::vector<const BaseUpgradeStage*> Upgrades() const = 0;
    int UpgradesCount() const { return static_cast<int>(Upgrades().size()); }
    // That stage's price, or -1 beyond the last stage.
    int GetUpgradeCost(int level) const {
        const auto stages = Upgrades();
        return level >= 0 && level < static_cast<int>(stages.size())
                   ? stages[static_cast<std::size_t>(level)]->price
                   : -1;
    }
};

}  // namespace Tarvel::Upgrades
