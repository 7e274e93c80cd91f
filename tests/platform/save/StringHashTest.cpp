#include <gtest/gtest.h>

#include <string>

#include "platform/save/StringHash.h"

using namespace engine;

TEST(StringHashTest, MatchesTheUpgradeSaveNumbersOfTheHospital) {
    // The numbers the hospital appends to "upgrades:" are the hashes of the enumerator names.
    const struct { const char* name; std::int32_t hash; } cases[] = {
        {"PlayerMovementSpeed", 221896407},
        {"PlayerStrength", 1358785622},
        {"PlayerPickUpTime", 1122888090},
        {"NurseSpeed", 87539710},
    };
    for (const auto& c : cases) EXPECT_EQ(StringHash(std::string_view(c.name)), c.hash) << c.name;
}

TEST(StringHashTest, HashesTheStoreNamesWithOddAndEvenLengthsAndUtf16Units) {
    const struct { std::u16string units; std::int32_t hash; } cases[] = {
        // h1 = h2 = 5381 with no units: 5381 + 5381 * 1566083941 (wrapping).
        {u"", static_cast<std::int32_t>(5381u + 5381u * 1566083941u)},
        // One unit goes to h1 alone.
        {u"a", static_cast<std::int32_t>(((5381u * 33u) ^ 'a') + 5381u * 1566083941u)},
        {u"ab", static_cast<std::int32_t>(((5381u * 33u) ^ 'a') + ((5381u * 33u) ^ 'b') * 1566083941u)},
    };
    for (const auto& c : cases) EXPECT_EQ(StringHash(std::u16string_view(c.units)), c.hash);
    // UTF-8 input is hashed over its UTF-16 units, surrogate pairs included.
    EXPECT_EQ(StringHash(std::string_view("caf\xc3\xa9 \xf0\x9f\x90\x88")), StringHash(std::u16string_view(u"café 🐈")));
    // The store's own names: the containers of existing files are found by these numbers.
    EXPECT_EQ(StringHash(std::string_view("level")), 1594891052);
    EXPECT_EQ(StringHash(std::string_view("tutorial")), 1462263128);
    EXPECT_EQ(StringHash(std::string_view("currency:0")), -1172237503);
}
