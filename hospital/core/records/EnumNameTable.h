#pragma once
// A fixed table of an enumeration's values and their names, as the settings files spell them.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace Tarvel {

template <class E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

// Empty for a value the table does not hold.
template <class E, std::size_t N>
std::string_view NameIn(const EnumNameTable<E, N>& table, E value) {
    for (const auto& [v, name] : table) {
        if (v == value) {
            return name;
        }
    }
    return {};
}

// Leaves `out` alone and returns false for a name the table does not hold.
template <class E, std::size_t N>
bool ParseIn(const EnumNameTable<E, N>& table, std::string_view name, E& out) {
    for (const auto& [v, text] : table) {
        if (text == name) {
            out = v;
            return true;
        }
    }
    return false;
}

}  // namespace Tarvel
