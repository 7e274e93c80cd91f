/*
 * Checks the pictures the sprite bank hands out by their alpha channel, so that colour plays no
 * part in the shape tests. One test turns each icon into a mask of filled pixels and compares the
 * masks pair by pair. The other probes single pixels of a few shapes at set distances from the
 * centre, then asks for an unknown name and for the plain white picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/SpriteBank.h"

using engine::ui::SpriteBank;

namespace {

// The opaque pixels of a sprite, thresholded: what a player who cannot tell colours apart sees.
std::vector<bool> Mask(const engine::Image& img) {
    std::vector<bool> m(static_cast<std::size_t>(img.width * img.height));
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Pixels are four bytes with alpha last, so pixel 2 is judged by byte 11. An alpha of 127
        // counts as clear and 128 as filled.
        m[i] = img.rgba[i * 4 + 3] >= 128;
    }
    return m;
}

TEST(SpriteBankTest, IconsAreMadeOnceAndDifferInOutlineNotOnlyColour) {
    const std::vector<std::string> icons = {"coin",   "soap",    "syringe",     "pill",   "lock",    "heart",
                                            "arrow",  "star",    "stars",       "pointer", "bullet", "speaker",
                                            "speaker off", "note", "note off",  "crosshair"};
    std::vector<std::vector<bool>> masks;
    for (const auto& name : icons) {
        const engine::Image* img = SpriteBank::Get(name);
        ASSERT_NE(img, nullptr) << name;
        // Compares addresses, not contents: a second request must return the very same picture.
        EXPECT_EQ(img, SpriteBank::Get(name)) << "made once";
        ASSERT_EQ(img->width, SpriteBank::kSize);
        // Fatal on purpose, because Mask indexes the bytes by width and height and would read past
        // a shorter buffer.
        ASSERT_EQ(img->rgba.size(), static_cast<std::size_t>(img->width * img->height * 4));
        EXPECT_NE(img->id, 0u);
        auto m = Mask(*img);
        const auto filled = std::count(m.begin(), m.end(), true);
        EXPECT_GT(filled, static_cast<long>(m.size() / 10)) << name << " is nearly empty";
        EXPECT_LT(filled, static_cast<long>(m.size())) << name << " fills the whole square";
        EXPECT_FALSE(m[0]) << name << ": corners stay transparent";
        masks.push_back(std::move(m));
    }
    // Any two icons disagree on a good share of their silhouettes (intersection over union).
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            long both = 0, either = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            // Overlap divided by union: 700 shared pixels out of 1000 covered by either gives 0.7
            // and passes, while 800 gives 0.8 and fails. The casts keep integer division from
            // cutting the share to 0.
            EXPECT_LT(static_cast<double>(both) / static_cast<double>(either), 0.8)
                << icons[a] << " vs " << icons[b];
        }
    }
}

TEST(SpriteBankTest, ShapesHaveTheirGeometryAndUnknownNamesAreRefused) {
    const engine::Image* ring = SpriteBank::Get("ring");
    const engine::Image* circle = SpriteBank::Get("circle");
    ASSERT_TRUE(ring && circle);
    const int c = SpriteBank::kSize / 2;
    auto alpha = [](const engine::Image* img, int x, int y) {
        // Rows are stored one after another, so (x, y) is pixel y * width + x, and its alpha is
        // the fourth byte.
        return img->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img->width) +
                          static_cast<std::size_t>(x)) *
                             4 +
                         3];
    };
    EXPECT_EQ(alpha(ring, c, c), 0);         // a ring's middle is open
    EXPECT_EQ(alpha(circle, c, c), 255);     // a circle's is not
    EXPECT_EQ(alpha(ring, c + 51, c), 255);  // on the band
    // The sight: an opaque dot at the aim, an open gap round it so the target shows, then the ring.
    const engine::Image* sight = SpriteBank::Get("crosshair");
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(alpha(sight, c, c), 255);
    EXPECT_EQ(alpha(sight, c + 20, c + 2), 0);
    EXPECT_EQ(alpha(sight, c + 35, c), 255);
    EXPECT_EQ(SpriteBank::Get("unicorn"), nullptr);
    const engine::Image* white = SpriteBank::White();
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(std::all_of(white->rgba.begin(), white->rgba.end(), [](std::uint8_t v) { return v == 255; }));
}

}  // namespace
