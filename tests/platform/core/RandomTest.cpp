/*
 * Checks the bounds of the random ranges by drawing many values from fixed seeds, so that each run
 * sees the same draws, and checks that a seed determines its sequence.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::RandomSource;

TEST(Random, IntegerRangesExcludeTheirUpperEndAndFloatRangesIncludeBoth) {
    RandomSource r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(r.Range(4, 4), 4);  // an empty range gives its lower end
    EXPECT_EQ(r.Range(4, 1), 4);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
}

TEST(Random, SameSeedSameSequence) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        // Two seeds may agree on a single draw, so one difference among the hundred is enough.
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}
