#pragma once
// How many items and animals the player can carry per stage.
#include "hospital/actors/upgrades/Upgrade.h"

namespace Tarvel::Upgrades {

struct CharacterStrengthUpgradeStage : BaseUpgradeStage {
    int itemsCapacity = 0;
    int animalsCapacity = 0;
};

class CharacterStrengthUpgrade : public Upgrade<CharacterStrengthUpgradeStage> {};

}  // namespace Tarvel::Upgrades
