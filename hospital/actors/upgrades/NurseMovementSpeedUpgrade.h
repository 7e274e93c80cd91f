#pragma once
// The nurses' movement values per stage.
#include "hospital/actors/upgrades/Upgrade.h"

namespace Tarvel::Upgrades {

struct NurseMovementSpeedStage : BaseUpgradeStage {
    float nurseMovementSpeed = 0.0f;
    float nurseAngularSpeed = 0.0f;
    float nurseAcceleration = 0.0f;
    float nurseBlendTreeMultiplier = 0.0f;
};

class NurseMovementSpeedUpgrade : public Upgrade<NurseMovementSpeedStage> {};

}  // namespace Tarvel::Upgrades
