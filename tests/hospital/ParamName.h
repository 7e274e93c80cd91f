#pragma once
// Readable names for the cases of parameterised tests: gtest takes letters, digits and '_' only.
#include <cctype>
#include <string>
#include <string_view>

namespace hospitaltest {

// The case's number, then the text with every other character turned into '_'.
inline std::string ParamName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    name += '_';
    for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace hospitaltest
