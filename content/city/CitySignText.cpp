/*
 * Turns a string into flat quads on a mesh builder, using a small table of bit patterns as the
 * font. Each character is looked up in the table and its seven rows are scanned for runs of set
 * bits. A character without a glyph draws nothing but still takes up its place, since positions
 * come from the index in the text. Drawing and measuring share one width formula, so a sign sized
 * from the measured width fits what is drawn.
 */
#include "content/city/CitySignText.h"

#include <cctype>

namespace content::city {
using namespace engine;
namespace {

// Rows top to bottom, five bits each, the leftmost column the highest bit.
struct Glyph {
    char c;
    std::uint8_t rows[7];
};
constexpr Glyph kFont[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
    {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
    {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
};

// Letters are raised to capitals first, so 'a' finds 'A'. The cast to unsigned char is needed
// because toupper is undefined for negative values, which a plain char may hold.
const Glyph* Find(char c) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kFont)
        if (g.c == u) return &g;
    return nullptr;
}

}  // namespace

// Each character advances six cells, five for the glyph and one for the gap, and the last gap is
// dropped: two characters at height 7 give 12 - 1 = 11. Empty text is handled apart because the
// formula would give minus one cell.
float SignTextWidth(std::string_view text, float height) {
    const float cell = height / 7.0f;
    return text.empty() ? 0.0f : cell * (6.0f * static_cast<float>(text.size()) - 1.0f);
}

void AddSignText(StaticMeshBuilder& b, const Vector3& centre, float yaw, std::string_view text, float height,
                 std::uint16_t cell) {
    const float k = height / 7.0f;
    const Vector3 ax = Quat::Euler(0.0f, yaw, 0.0f) * Vec3::right, az = Quat::Euler(0.0f, yaw, 0.0f) * Vec3::forward;
    // Seen from the front, +x of the plane runs to the viewer's left: letters go the other way.
    const Vector3 right = -ax;
    const float width = SignTextWidth(text, height);
    // The origin is the top left corner as the viewer reads it; columns step along `right` and
    // rows step down.
    const Vector3 origin = centre - right * (width * 0.5f) + Vec3::up * (height * 0.5f);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = Find(text[i]);
        if (!g) continue;
        const float x0 = static_cast<float>(i) * 6.0f * k;
        for (int row = 0; row < 7; ++row) {
            // Runs of lit cells along the row become one quad.
            for (int col = 0; col < 5;) {
                // Column 0 tests bit 16 and column 4 tests bit 1, so a row of 17 gives two quads
                // one cell wide and a row of 31 gives a single quad of five.
                if (!(g->rows[row] & (16 >> col))) {
                    ++col;
                    continue;
                }
                int end = col;
                while (end < 5 && (g->rows[row] & (16 >> end))) ++end;
                const Vector3 a = origin + right * (x0 + static_cast<float>(col) * k) - Vec3::up * (static_cast<float>(row) * k);
                const Vector3 bb = origin + right * (x0 + static_cast<float>(end) * k) - Vec3::up * (static_cast<float>(row) * k);
                // The corners run lower left, lower right, upper right, upper left as read from
                // the front; changing their order would turn the winding round.
                b.Quad(a - Vec3::up * k, bb - Vec3::up * k, bb, a, az, cell);
                col = end;
            }
        }
    }
}

}  // namespace content::city
