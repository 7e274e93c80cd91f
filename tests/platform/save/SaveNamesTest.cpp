/*
 * Checks the registry that leads from a store hash back to the name behind it. Names are
 * registered and then looked up through StringHash; a repeated name adds nothing, and a different
 * name with the same hash is refused with a warning. The registry and the log outlive a test, so
 * the fixture clears the names before and after and gathers warnings through a listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/save/SaveNames.h"
#include "platform/save/StringHash.h"

using namespace engine;

namespace {

// Two names of the same store hash (found by search), so the store could not tell them apart.
constexpr const char* kCollidingA = "ntqdkch";
constexpr const char* kCollidingB = "yofddvq";

class SaveNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveNames::Clear();
        token = Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, LogType type) {
                if (type == LogType::Warning) warnings.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captured `this`, so it has to be removed before the fixture is destroyed.
        Log::MessageReceived().Remove(token);
        SaveNames::Clear();
    }
    std::vector<std::string> warnings;
    Event<const std::string&, const std::string&, LogType>::Token token = 0;
};

}  // namespace

TEST_F(SaveNamesTest, FindsARegisteredNameByItsStoreHashAndNothingElse) {
    EXPECT_TRUE(SaveNames::Find(StringHash(std::string_view("level"))).empty());  // the engine knows none
    SaveNames::Register("level");
    SaveNames::Register("upgrades:221896407");
    SaveNames::Register("level");  // again: no second entry
    EXPECT_EQ(SaveNames::Find(StringHash(std::string_view("level"))), "level");
    EXPECT_EQ(SaveNames::Find(StringHash(std::string_view("upgrades:221896407"))), "upgrades:221896407");
    EXPECT_TRUE(SaveNames::Find(12345).empty());
    EXPECT_EQ(SaveNames::Names(), (std::vector<std::string>{"level", "upgrades:221896407"}));
    Log::DispatchQueued();
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SaveNamesTest, ASecondNameWithTheSameHashIsRefusedWithAWarning) {
    // The test means something only while these two names collide. If StringHash changes, it stops
    // here and needs a new pair.
    ASSERT_EQ(StringHash(std::string_view(kCollidingA)), StringHash(std::string_view(kCollidingB)));
    SaveNames::Register(kCollidingA);
    SaveNames::Register(kCollidingB);
    EXPECT_EQ(SaveNames::Find(StringHash(std::string_view(kCollidingB))), kCollidingA);
    EXPECT_EQ(SaveNames::Names(), (std::vector<std::string>{kCollidingA}));
    Log::DispatchQueued();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("share the hash"), std::string::npos) << warnings[0];
}
