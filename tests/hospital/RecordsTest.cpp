/*
 * Checks the record types that the hospital's data rests on. Enum numbers are pinned at compile
 * time, so a renumbering stops the build before any test runs. At run time one shared helper sends
 * tables of enum values through EnumName and back through TryParseEnum. The last two tests look up
 * levels by index, with the random generator seeded in one and the log captured in the other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hospital/core/records/Animal.h"
#include "hospital/core/records/Currency.h"
#include "hospital/core/records/Item.h"
#include "hospital/core/records/LevelsDatabase.h"
#include "hospital/core/records/SicknessType.h"
#include "hospital/core/records/SimpleCallback.h"
#include "hospital/core/records/UpgradeType.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace Tarvel;

// The numbers are part of the save data and the settings files.
static_assert(static_cast<int>(Currency::Type::Money) == 0);
// None lies at -1, outside the real items, which count up from 0.
static_assert(static_cast<int>(Item::Type::None) == -1 && static_cast<int>(Item::Type::Soap) == 0 &&
              static_cast<int>(Item::Type::Injection) == 1 && static_cast<int>(Item::Type::Pill) == 2);
static_assert(static_cast<int>(SicknessType::Dirt) == 0 && static_cast<int>(SicknessType::Infection) == 1 &&
              static_cast<int>(SicknessType::Temperature) == 2);
static_assert(static_cast<int>(Animal::Type::Cat_01) == 0 && static_cast<int>(Animal::Type::Cat_05) == 4);
static_assert(static_cast<int>(UpgradeType::None) == -1 &&
              static_cast<int>(UpgradeType::PlayerMovementSpeed) == 0 &&
              static_cast<int>(UpgradeType::PlayerStrength) == 1 &&
              static_cast<int>(UpgradeType::PlayerPickUpTime) == 2 &&
              static_cast<int>(UpgradeType::NurseSpeed) == 3);
static_assert(std::is_same_v<SimpleCallback, std::function<void()>>);

namespace {
// Callers must spell out E, since it can't be deduced from nested braces. A failed ASSERT here
// leaves only this helper, so the calling test goes on to its next table.
template <class E>
void ExpectNames(std::initializer_list<std::pair<E, const char*>> table) {
    for (const auto& [value, name] : table) {
        EXPECT_EQ(EnumName(value), name);
        // Starts at 0, which is already Money, Soap, Dirt or Cat_01. For those the returned true
        // is what shows that the name was recognised.
        E parsed{};
        ASSERT_TRUE(TryParseEnum(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name;
    }
    // A refused name must leave the output as it was. Item::Type and UpgradeType start from None
    // (-1), so a parser that reset the output to 0 on failure would show up there.
    E untouched = table.begin()->first;
    EXPECT_FALSE(TryParseEnum("soap ", untouched));
    EXPECT_FALSE(TryParseEnum("", untouched));
    EXPECT_EQ(untouched, table.begin()->first);
}
}  // namespace

TEST(HospitalEnums, NamesRoundTrip) {
    ExpectNames<Currency::Type>({{Currency::Type::Money, "Money"}});
    ExpectNames<Item::Type>({{Item::Type::None, "None"},
                             {Item::Type::Soap, "Soap"},
                             {Item::Type::Injection, "Injection"},
                             {Item::Type::Pill, "Pill"}});
    ExpectNames<SicknessType>({{SicknessType::Dirt, "Dirt"},
                               {SicknessType::Infection, "Infection"},
                               {SicknessType::Temperature, "Temperature"}});
    ExpectNames<Animal::Type>({{Animal::Type::Cat_01, "Cat_01"},
                               {Animal::Type::Cat_02, "Cat_02"},
                               {Animal::Type::Cat_03, "Cat_03"},
                               {Animal::Type::Cat_04, "Cat_04"},
                               {Animal::Type::Cat_05, "Cat_05"}});
    ExpectNames<UpgradeType>({{UpgradeType::None, "None"},
                              {UpgradeType::PlayerMovementSpeed, "PlayerMovementSpeed"},
                              {UpgradeType::PlayerStrength, "PlayerStrength"},
                              {UpgradeType::PlayerPickUpTime, "PlayerPickUpTime"},
                              {UpgradeType::NurseSpeed, "NurseSpeed"}});
}

TEST(LevelsDatabase, InRangeIndexPicksThatLevelOtherwiseAnyLevelAtRandom) {
    LevelSystem::LevelsDatabase db;
    db.levels = {{0, "A"}, {1, "B"}, {2, "C"}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(db.GetLevelByIndex(i), nullptr);
        // Compares addresses, so the result must be the element inside db.levels and not a copy.
        EXPECT_EQ(db.GetLevelByIndex(i), &db.levels[static_cast<std::size_t>(i)]);
    }
    // The fixed seed makes the draws repeatable: 200 rounds of 3 indices give 600 draws over 3
    // levels.
    engine::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // One below the range, the first index past the end (the size is 3), and one far beyond.
        for (int index : {-1, 3, 1000}) {
            const auto* level = db.GetLevelByIndex(index);
            ASSERT_NE(level, nullptr);
            seen.insert(level->levelName);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));  // every level can be drawn
}

TEST(LevelsDatabase, EmptyListGivesNullWithALogLine) {
    std::string logged;
    // The handler holds a reference to the local string, so it has to be removed before the test
    // returns. The checks in between are EXPECT, which carries on after a failure; an ASSERT could
    // skip the removal.
    auto token = engine::Log::MessageReceived().Add(
        [&](const std::string& text, const std::string&, engine::LogType) { logged += text; });
    LevelSystem::LevelsDatabase db;
    EXPECT_EQ(db.GetLevelByIndex(0), nullptr);
    engine::Log::MessageReceived().Remove(token);
    EXPECT_NE(logged.find("[Level System]: "), std::string::npos);
}
