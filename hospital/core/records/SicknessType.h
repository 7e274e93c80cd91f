#pragma once
// The three sicknesses of the hospital's patients, numbered as the save data and settings expect.
#include <string_view>

namespace Tarvel {

enum class SicknessType : int { Dirt = 0, Infection = 1, Temperature = 2 };

std::string_view EnumName(SicknessType type);
bool TryParseEnum(std::string_view name, SicknessType& out);

}  // namespace Tarvel
