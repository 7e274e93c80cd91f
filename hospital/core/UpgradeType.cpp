/*
 * Converts upgrade types to names and back through one table, with None as an ordinary entry.
 */
#include "hospital/core/UpgradeType.h"

#include <array>
#include <utility>

namespace Tarvel::Upgrades {
namespace {
constexpr std::array<std::pair<UpgradeType, std::string_view>, 5> kNames{{
    {UpgradeType::None, "None"},
    {UpgradeType::PlayerMovementSpeed, "PlayerMovementSpeed"},
    {UpgradeType::PlayerStrength, "PlayerStrength"},
    {UpgradeType::PlayerPickUpTime, "PlayerPickUpTime"},
    {UpgradeType::NurseSpeed, "NurseSpeed"},
}};
}  // namespace

std::string_view EnumName(UpgradeType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    // Reached only by a value without an entry, which gives an empty view.
    return "";
}

// The whole name must match, case included; on false, out is left as it was.
bool TryParseEnum(std::string_view name, UpgradeType& out) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Tarvel::Upgrades
