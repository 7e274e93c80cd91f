#pragma once
// An alternative carrying-capacity upgrade kept for settings that use it; nothing in the hospital
// looks it up.
#include "hospital/actors/upgrades/Upgrade.h"

namespace Tarvel::Upgrades {

struct StrengthStage : BaseUpgradeStage {
    int playerAnimalCarryingAmount = 0;
    int playerItemCarryingAmount = 0;
};

class StrengthUpgrade : public Upgrade<StrengthStage> {};

}  // namespace Tarvel::Upgrades
