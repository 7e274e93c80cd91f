/*
 * Converts item types to names and back through one table; None has an entry, so it parses like a
 * real item.
 */
#include "hospital/core/Item.h"

#include <array>
#include <utility>

namespace Tarvel {
namespace {
constexpr std::array<std::pair<Item::Type, std::string_view>, 4> kNames{{
    {Item::Type::None, "None"},
    {Item::Type::Soap, "Soap"},
    {Item::Type::Injection, "Injection"},
    {Item::Type::Pill, "Pill"},
}};
}  // namespace

std::string_view EnumName(Item::Type type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    return "";
}

// Unknown text returns false and leaves out untouched; "soap" does not match "Soap".
bool TryParseEnum(std::string_view name, Item::Type& out) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Tarvel
