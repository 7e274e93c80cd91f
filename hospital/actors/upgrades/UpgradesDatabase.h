#pragma once
// The settings asset listing the hospital's upgrades in the order the secretary's window shows them.
#include <memory>
#include <vector>

#include "hospital/actors/upgrades/BaseUpgrade.h"

namespace Tarvel::Upgrades {

class UpgradesDatabase {
public:
    std::vector<std::shared_ptr<BaseUpgrade>> upgrades;

    const std::vector<std::shared_ptr<BaseUpgrade>>& Upgrades() const { return upgrades; }
    // The first upgrade of that type, or null.
    BaseUpgrade* Find(UpgradeType type) const {
        for (const auto& u : upgrades) {
            if (u && u->UpgradeType() == type) {
                return u.get();
            }
        }
        return nullptr;
    }
};

}  // namespace Tarvel::Upgrades
