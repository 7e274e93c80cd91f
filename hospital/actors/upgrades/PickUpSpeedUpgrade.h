#pragma once
// The pick-up timer durations per stage, in seconds.
#include "hospital/actors/upgrades/Upgrade.h"

namespace Tarvel::Upgrades {

struct PickUpSpeedStage : BaseUpgradeStage {
    float itemPickUpDuration = 0.3f;
    float animalPickUpDuration = 0.3f;
};

class PickUpSpeedUpgrade : public Upgrade<PickUpSpeedStage> {};

}  // namespace Tarvel::Upgrades
