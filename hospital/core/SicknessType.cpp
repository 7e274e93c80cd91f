/*
 * Converts sickness types to names and back through one table, so both directions use the same
 * spelling.
 */
#include "hospital/core/SicknessType.h"

#include <array>
#include <utility>

namespace Tarvel {
namespace {
constexpr std::array<std::pair<SicknessType, std::string_view>, 3> kNames{{
    {SicknessType::Dirt, "Dirt"},
    {SicknessType::Infection, "Infection"},
    {SicknessType::Temperature, "Temperature"},
}};
}  // namespace

std::string_view EnumName(SicknessType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    // A value without an entry gives an empty view.
    return "";
}

// Only an exact match writes out; otherwise it keeps the caller's value.
bool TryParseEnum(std::string_view name, SicknessType& out) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Tarvel
