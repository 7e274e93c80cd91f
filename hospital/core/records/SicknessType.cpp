/*
 * Translates sicknesses to and from their settings spelling through one table searched in both
 * directions.
 */
#include "hospital/core/records/SicknessType.h"

#include "hospital/core/records/EnumNameTable.h"

namespace Tarvel {
namespace {
// No row stands for "no sickness", so parsing "None" fails and leaves the caller's value
// unchanged.
constexpr EnumNameTable<SicknessType, 3> kNames{{
    {SicknessType::Dirt, "Dirt"},
    {SicknessType::Infection, "Infection"},
    {SicknessType::Temperature, "Temperature"},
}};
}  // namespace

std::string_view EnumName(SicknessType type) { return NameIn(kNames, type); }

bool TryParseEnum(std::string_view name, SicknessType& out) { return ParseIn(kNames, name, out); }

}  // namespace Tarvel
