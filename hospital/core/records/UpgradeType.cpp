/*
 * Translates upgrade types to and from their settings spelling through one table searched in both
 * directions.
 */
#include "hospital/core/records/UpgradeType.h"

#include "hospital/core/records/EnumNameTable.h"

namespace Tarvel::Upgrades {
namespace {
// "None" parses successfully here, so a caller that needs a real upgrade must check for it
// separately.
constexpr EnumNameTable<UpgradeType, 5> kNames{{
    {UpgradeType::None, "None"},
    {UpgradeType::PlayerMovementSpeed, "PlayerMovementSpeed"},
    {UpgradeType::PlayerStrength, "PlayerStrength"},
    {UpgradeType::PlayerPickUpTime, "PlayerPickUpTime"},
    {UpgradeType::NurseSpeed, "NurseSpeed"},
}};
}  // namespace

std::string_view EnumName(UpgradeType type) { return NameIn(kNames, type); }

bool TryParseEnum(std::string_view name, UpgradeType& out) { return ParseIn(kNames, name, out); }

}  // namespace Tarvel::Upgrades
