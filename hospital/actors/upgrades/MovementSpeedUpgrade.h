#pragma once
// The player's walking speed and acceleration per stage.
#include "hospital/actors/upgrades/Upgrade.h"

namespace Tarvel::Upgrades {

struct MovementSpeedStage : BaseUpgradeStage {
    float playerMovementSpeed = 0.0f;
    float playerAcceleration = 0.0f;
};

class MovementSpeedUpgrade : public Upgrade<MovementSpeedStage> {};

}  // namespace Tarvel::Upgrades
