/*
 * Converts animal types to text names and back through one table, so both directions agree.
 */
#include "hospital/core/Animal.h"

#include <array>
#include <utility>

namespace Tarvel {
namespace {
constexpr std::array<std::pair<Animal::Type, std::string_view>, 5> kNames{{
    {Animal::Type::Cat_01, "Cat_01"},
    {Animal::Type::Cat_02, "Cat_02"},
    {Animal::Type::Cat_03, "Cat_03"},
    {Animal::Type::Cat_04, "Cat_04"},
    {Animal::Type::Cat_05, "Cat_05"},
}};
}  // namespace

std::string_view EnumName(Animal::Type type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    // A value outside the table gives an empty view rather than an error.
    return "";
}

// Matching is exact and case-sensitive; on failure out keeps its former value.
bool TryParseEnum(std::string_view name, Animal::Type& out) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Tarvel
