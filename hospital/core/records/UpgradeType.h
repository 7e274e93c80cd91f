#pragma once
// The four upgrades the hospital sells, numbered as the save data and settings expect.
#include <string_view>

namespace Tarvel::Upgrades {

enum class UpgradeType : int {
    None = -1,
    PlayerMovementSpeed = 0,
    PlayerStrength = 1,
    PlayerPickUpTime = 2,
    NurseSpeed = 3
};

std::string_view EnumName(UpgradeType type);
bool TryParseEnum(std::string_view name, UpgradeType& out);

}  // namespace Tarvel::Upgrades

namespace Tarvel {
using Upgrades::UpgradeType;
}  // namespace Tarvel
