#pragma once
// The store's 32-bit string hash: the classic two-lane hash over UTF-16 code units that save
// names are reduced to (also used to build the upgrade save names).
#include <cstdint>
#include <string_view>

namespace engine {

std::int32_t StringHash(std::u16string_view units);
// Hashes the UTF-16 form of a UTF-8 text (invalid bytes count as U+FFFD).
std::int32_t StringHash(std::string_view utf8);

}  // namespace engine
