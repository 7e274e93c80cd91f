#pragma once
// An alternative walking-speed upgrade kept for settings that use it; nothing in the hospital looks
// it up.
#include "hospital/actors/upgrades/Upgrade.h"

namespace Tarvel::Upgrades {

struct PlayerMovementSpeedUpgradeStage : BaseUpgradeStage {
    float speed = 0.0f;
};

class PlayerMovementSpeedUpgrade : public Upgrade<PlayerMovementSpeedUpgradeStage> {};

}  // namespace Tarvel::Upgrades
