/*
 * Translates item types to and from their settings spelling by scanning one table, so both
 * directions share the same names.
 */
#include "hospital/core/records/Item.h"

#include "hospital/core/records/EnumNameTable.h"

namespace Tarvel {
namespace {
// A type without a row here gets an empty name and cannot be parsed.
constexpr EnumNameTable<Item::Type, 4> kNames{{
    {Item::Type::None, "None"},
    {Item::Type::Soap, "Soap"},
    {Item::Type::Injection, "Injection"},
    {Item::Type::Pill, "Pill"},
}};
}  // namespace

std::string_view EnumName(Item::Type type) { return NameIn(kNames, type); }

bool TryParseEnum(std::string_view name, Item::Type& out) { return ParseIn(kNames, name, out); }

}  // namespace Tarvel
