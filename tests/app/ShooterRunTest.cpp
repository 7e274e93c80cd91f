// The shooting levels played through the game's executable, headless: the bot through every
// shipped level with its record, and a scripted player who taps, shoots and wins "Level 1".
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

// Plays levels in the real game and checks the files it leaves behind: a report or a state for how
// the level ended, and the trace for what happened on the way. The parameterised test lets the bot
// play one level per instance and compares the report's totals with the trace's event counts.
// ShooterScript reuses the same folder and helpers for fixed scenarios from the source tree, where
// the exact numbers of shots and kills are known. Each test reads its files only after Run has
// returned, when the game has finished writing them.
class ShooterRun : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name holds a slash, as in "TheBotWinsTheLevel/Level1", which
        // would make a nested folder that TearDown removes only in part.
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        dir = std::filesystem::temp_directory_path() / ("sorvik-shooter-" + std::to_string(::getpid()) + "-" + name);
        // A run that was killed never reached TearDown, and its old files under a reused process
        // id could be taken for this run's.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    int Run(const std::string& args, std::string& out) { return apptest::RunGameIn(dir, args, out); }
    nlohmann::json Json(const char* name) { return apptest::ReadJsonFile(dir / name); }
    // The trace's events by kind.
    std::multiset<std::string> Events() {
        // A multiset keeps repeats, so count gives how often an event happened. Without a trace
        // file it is empty, and checks for zero events would pass on their own.
        std::multiset<std::string> kinds;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not valid JSON comes back as discarded
            // and is skipped.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded()) kinds.insert(j.value("event", ""));
        }
        return kinds;
    }
    std::filesystem::path dir;
};

TEST_P(ShooterRun, TheBotWinsTheLevel) {
    std::string out;
    const std::string scene = GetParam();
    // The quotes keep a scene name with a space, such as Level 1, together as one argument.
    ASSERT_EQ(Run("--scene \"" + scene + "\" --autoplay --report report.json --trace trace.jsonl --seconds 300", out), 0)
        << out;
    const nlohmann::json report = Json("report.json");
    ASSERT_FALSE(report.is_discarded()) << out;
    ASSERT_EQ(report["levels"].size(), 1u) << report.dump(1);
    const auto& level = report["levels"][0];
    EXPECT_EQ(level["scene"], scene);
    EXPECT_TRUE(level["finished"].get<bool>());
    EXPECT_TRUE(level["won"].get<bool>()) << level.dump(1);
    // A second played at half speed would add 1 to time but 0.5 to gameTime. The strict comparison
    // means each level listed below must slow down at some point.
    EXPECT_GT(level["time"].get<double>(), level["gameTime"].get<double>()) << "slow motion stretched it";
    // Every gunman the crosshair passes is shot, the bot never shoots a hostage, and every bullet
    // it fires strikes a target.
    EXPECT_EQ(level["enemies"]["killed"], level["enemies"]["total"]);
    // Without this, a level that loaded no gunmen would pass the check above as 0 of 0.
    EXPECT_GT(level["enemies"]["total"].get<int>(), 0);
    EXPECT_EQ(level["hostages"]["killed"], 0);
    // Guards the next check in the same way, since no hits out of no shots would also be equal.
    EXPECT_GE(level["bulletsFired"].get<int>(), 1);
    EXPECT_EQ(level["bulletsHit"], level["bulletsFired"]);
    // Only an upper bound, as the bot may win without setting off every barrel.
    EXPECT_LE(level["barrels"]["exploded"].get<int>(), level["barrels"]["total"].get<int>());
    const auto events = Events();
    EXPECT_EQ(events.count("levelStarted"), 1u);
    EXPECT_EQ(events.count("levelWon"), 1u);
    EXPECT_EQ(events.count("levelLost"), 0u);
    // The report and the trace must agree on the count; the cast avoids comparing signed with
    // unsigned.
    EXPECT_EQ(static_cast<int>(events.count("shot")), level["bulletsFired"].get<int>());
    EXPECT_EQ(static_cast<int>(events.count("enemyKilled")), level["enemies"]["killed"].get<int>());
    EXPECT_EQ(static_cast<int>(events.count("barrelExploded")), level["barrels"]["exploded"].get<int>());
    EXPECT_EQ(events.count("hostageKilled"), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShooterRun,
                         ::testing::Values("Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Test All Features"),
                         [](const auto& param) {
                             // Test names may not contain spaces, so "Test All Features" becomes
                             // "TestAllFeatures". Names must stay distinct once the spaces are
                             // gone.
                             std::string n = param.param;
                             std::erase(n, ' ');
                             return n;
                         });

// Tests on this class use TEST_F and have no parameter, so they must not call GetParam.
class ShooterScript : public ShooterRun {};

TEST_F(ShooterScript, APlayerTapsToStartShootsEachGunmanAndWinsLevelOne) {
    std::string out;
    const std::string script = std::string(SORVIK_SOURCE_DIR) + "/tests/app/scenarios/shooter-level1.txt";
    ASSERT_EQ(Run("--scene \"Level 1\" --script " + script + " --trace trace.jsonl --seconds 23", out), 0) << out;
    // No option in the command asks for end.json, so the scenario itself has to write it with a
    // state step.
    const nlohmann::json end = Json("end.json");
    ASSERT_FALSE(end.is_discarded()) << out;
    EXPECT_EQ(end["scene"], "Level 1");
    EXPECT_EQ(end["gameState"], "Finish");
    EXPECT_EQ(end["levelPlaying"], 1);
    EXPECT_EQ(end["levelHighest"], 2) << "level 2 is open now";
    EXPECT_EQ(end["enemiesAlive"], 0);
    EXPECT_EQ(end["hostagesAlive"], 0);
    // Four bullets less two leaves 2, so two of the four shots counted below belong to the last
    // segment.
    EXPECT_EQ(end["bullets"], 2) << "one bullet per gunman out of the last segment's four";
    EXPECT_EQ(end["timeScale"], 1.0);
    // Indexing a value that is not an array throws, so this stops the test with a plain failure
    // first.
    ASSERT_TRUE(end["player"]["position"].is_array());
    EXPECT_GT(end["player"]["position"][0].get<double>(), 55.0) << "ran through the finish";
    EXPECT_EQ(end["player"]["speed"][0], 0.0) << "stopped at the finish";
    const auto events = Events();
    EXPECT_EQ(events.count("shot"), 4u);
    EXPECT_EQ(events.count("enemyKilled"), 4u);
    EXPECT_EQ(events.count("levelWon"), 1u);
}

TEST_F(ShooterScript, ShootingAHostageLosesTheLevelAndTheTraceTellsIt) {
    std::string out;
    const std::string script = std::string(SORVIK_SOURCE_DIR) + "/tests/app/scenarios/shooter-hostage.txt";
    // A lost level still exits with 0: the code tells that the script played through, not that the
    // player won.
    ASSERT_EQ(Run("--scene \"Level 2\" --script " + script + " --trace trace.jsonl --seconds 10", out), 0) << out;
    const nlohmann::json end = Json("end.json");
    ASSERT_FALSE(end.is_discarded()) << out;
    EXPECT_EQ(end["gameState"], "GameOver");
    EXPECT_EQ(end["levelHighest"], 1) << "nothing unlocked";
    EXPECT_EQ(end["hostagesAlive"], 0);
    EXPECT_EQ(end["timeScale"], 1.0) << "out of slow motion";
    EXPECT_FALSE(end["allowShooting"].get<bool>());
    const auto events = Events();
    // Two shots, one for the gunman and one for the hostage, so neither missed.
    EXPECT_EQ(events.count("shot"), 2u);
    EXPECT_EQ(events.count("enemyKilled"), 1u);
    EXPECT_EQ(events.count("hostageKilled"), 1u);
    EXPECT_EQ(events.count("levelLost"), 1u);
    EXPECT_EQ(events.count("levelWon"), 0u);
}

}  // namespace
