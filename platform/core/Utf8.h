#pragma once
// UTF-8 checks shared by everything that hands text to a stricter reader (JSON, mail).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the valid UTF-8 sequence starting at s[i], or 0 if it is not one (overlong forms,
// surrogates and code points past U+10FFFF are not valid).
std::size_t Utf8Length(std::string_view s, std::size_t i);

// `text` with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
