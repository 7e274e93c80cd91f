/*
 * Hashes UTF-16 units in two interleaved lanes with wrapping unsigned arithmetic; the UTF-8
 * overload first decodes to such units and then calls the same lanes, so both forms of a valid
 * text agree.
 */
#include "platform/save/StringHash.h"

#include <string>

namespace engine {

std::int32_t StringHash(std::u16string_view units) {
    std::uint32_t h1 = 5381, h2 = 5381;
    std::size_t i = 0;
    for (; i + 1 < units.size(); i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    // An odd last unit goes to the first lane: for "abc", h1 takes a and c, h2 takes b.
    if (i < units.size()) h1 = (h1 * 33u) ^ units[i];
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t StringHash(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // Counts the continuation bytes to follow; 9 marks a byte that cannot start a sequence.
        std::size_t extra = lead < 0x80 ? 0 : (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : 9;
        char32_t cp = extra == 0 ? lead : lead & (0x3f >> extra);
        bool ok = extra != 9 && i + extra < utf8.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3f);
        }
        if (!ok) {
            units.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        i += extra + 1;
        // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3ff)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return StringHash(std::u16string_view(units));
}

}  // namespace engine
