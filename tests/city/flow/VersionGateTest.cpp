// The version gate: preferences of version 4 or older are wiped once, logged with the version they
// came from; the hospital's save and the city's progress file are files of their own and stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "city/flow/FirstTime.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

TEST_F(FlowFixture, TheVersionGateWipesOldPreferencesOnceAndKeepsTheFiles) {
    struct Case {
        int stored;  // 0: none stored, a fresh install
        bool wipes;
    };
    const std::filesystem::path hospitalSave = data.path / "save";
    for (const Case& c : {Case{4, true}, Case{0, true}, Case{1, true}, Case{5, false}, Case{6, false}}) {
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt(FirstTime::VERSION_CODE, c.stored);
        PlayerPrefs::SetInt("player_money", 120);
        std::ofstream(hospitalSave) << "the hospital";
        std::ofstream(SaveSystem::FilePath()) << "the city";
        warnings.clear();
        std::vector<std::string> lines;
        Log::MessageReceived().Add([&](const std::string& t, const std::string&, LogType) { lines.push_back(t); }, &lines);
        EXPECT_EQ(FirstTime::RunGate(), c.wipes) << c.stored;
        Log::MessageReceived().RemoveOwner(&lines);
        EXPECT_EQ(PlayerPrefs::HasKey("player_money"), !c.wipes) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetInt(FirstTime::VERSION_CODE), c.wipes ? 5 : c.stored) << c.stored;
        EXPECT_TRUE(std::filesystem::exists(hospitalSave)) << c.stored;
        EXPECT_TRUE(std::filesystem::exists(SaveSystem::FilePath())) << c.stored;
        if (c.wipes) {
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(lines.back().find("version " + std::to_string(c.stored)), std::string::npos) << lines.back();
        }
        // What the run writes afterwards (the consent, the intro's next scene) is kept at the next start.
        PlayerPrefs::SetInt("GDRP", 1);
        EXPECT_FALSE(FirstTime::RunGate()) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetInt("GDRP"), 1) << c.stored;
    }
}

}  // namespace
