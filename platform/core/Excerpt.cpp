/*
 * Builds each byte's printable form in a small buffer, then appends it whole or stops, so no
 * escape is ever split.
 */
#include "platform/core/Excerpt.h"

#include <algorithm>

namespace engine {

std::string Excerpt(std::string_view text, std::size_t max) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(std::min(text.size() * 4, max) + 3);
    for (const char ch : text) {
        // Unsigned, so that byte 0xC3 indexes kHex with 12 and 3; a negative char would index
        // outside it.
        const auto c = static_cast<unsigned char>(ch);
        char escaped[4];
        std::size_t n = 0;
        if (c == '"' || c == '\\') {
            escaped[n++] = '\\';
            escaped[n++] = ch;
        } else if (c == '\n') {
            escaped[n++] = '\\';
            escaped[n++] = 'n';
        } else if (c == '\t') {
            escaped[n++] = '\\';
            escaped[n++] = 't';
        } else if (c >= 0x20 && c < 0x7f) {
            escaped[n++] = ch;
        } else {
            escaped[n++] = '\\';
            escaped[n++] = 'x';
            escaped[n++] = kHex[c >> 4];
            escaped[n++] = kHex[c & 15];
        }
        // The dots come on top of max: with max 5, abcd and a newline give "abcd...", since the
        // escape would make 6.
        if (out.size() + n > max) {
            out += "...";
            break;
        }
        out.append(escaped, n);
    }
    return out;
}

}  // namespace engine
