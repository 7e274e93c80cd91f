// The bot playing the hospital through the game's executable, headless: what it buys, the balance
// report and chart it leaves, the soak log, and the start-up probe.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class AutoplayRun : public apptest::GameRunFixture {
protected:
    int Run(const std::string& script, const std::string& args, std::string& out) {
        return RunGame("--scene Hospital --script " + WriteScript(script) + " " + args, out);
    }
};

TEST_F(AutoplayRun, TheBotBuysWardsWithGivenMoneyAndTheReportChartAndSoakLogTellIt) {
    std::string out;
    ASSERT_EQ(Run("tutorial skip\nwait 1\ngive Money 300\nwait 40\nstate end.json\n",
                  "--autoplay --seconds 45 --report report.json --report-chart chart.png --soak-log soak.jsonl "
                  "--soak-interval 5",
                  out),
              0)
        << out;
    const nlohmann::json report = State("report.json");
    ASSERT_FALSE(report.is_discarded()) << out;
    EXPECT_NEAR(report["duration"].get<double>(), 45.0, 0.1);
    EXPECT_GE(report["moneyEarned"].get<int>(), 300);
    // At least the first ward, bought after the money came, and a zone opening for each zone bought.
    ASSERT_GE(report["purchases"].size(), 1u) << report.dump(1);
    const auto& first = report["purchases"][0];
    EXPECT_EQ(first["kind"], "zone");
    EXPECT_GT(first["time"].get<double>(), 1.0);
    int zonesBought = 0, paid = 0;
    for (const auto& p : report["purchases"]) {
        zonesBought += p["kind"] == "zone";
        paid += p["price"].get<int>();
    }
    EXPECT_EQ(static_cast<int>(report["zoneOpenings"].size()), zonesBought);
    // Every coin spent went into a purchase; with patients to tend, the run may stop while the bot
    // is still paying for one more, whose coins are spent but not yet a completed purchase.
    EXPECT_GE(report["moneySpent"].get<int>(), paid);
    EXPECT_LT(report["moneySpent"].get<int>() - paid, 150) << "more than one payment in flight";
    EXPECT_EQ(report["moneyAtEnd"].get<int>(),
              report["moneyAtStart"].get<int>() + report["moneyEarned"].get<int>() - report["moneySpent"].get<int>());
    // The state agrees: the bought zones are open.
    const nlohmann::json end = State("end.json");
    ASSERT_FALSE(end.is_discarded());
    int open = 0;
    for (const auto& z : end["zones"]) open += z["isOpened"].get<bool>() && z["price"].get<int>() > 0;
    EXPECT_GE(open, zonesBought);

    // The chart: a PNG of the default size.
    std::ifstream png(dir / "chart.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(be32(16), 960u);
    EXPECT_EQ(be32(20), 540u);

    // The soak log: a sample every 5 s, saves written and read back.
    std::ifstream soak(dir / "soak.jsonl");
    int samples = 0;
    nlohmann::json last;
    for (std::string line; std::getline(soak, line);) {
        last = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(last.is_discarded()) << line;
        ++samples;
    }
    EXPECT_GE(samples, 9);
    EXPECT_GE(last["saves"].get<int>(), 1);
    EXPECT_EQ(last["badSaves"], 0);
    EXPECT_GT(last["objects"].get<int>(), 50);
}

// A headless run replays exactly, purchases and the rebuilds of the walkable mesh they bring
// included, however busy the machine is.
TEST_F(AutoplayRun, TwoRunsOfTheBotEndInTheSameState) {
    std::string hashes[2];
    for (std::string& hash : hashes) {
        std::filesystem::remove_all(dir / "data");
        std::string out;
        ASSERT_EQ(Run("tutorial skip\nwait 1\ngive Money 300\n", "--autoplay --seconds 40 --print-state-hash --report report.json", out),
                  0)
            << out;
        const auto at = out.rfind("state-hash ");
        ASSERT_NE(at, std::string::npos) << out;
        hash = out.substr(at, 27);
        const nlohmann::json report = State("report.json");
        ASSERT_FALSE(report.is_discarded()) << out;
        ASSERT_GE(report["purchases"].size(), 1u) << "nothing bought, so nothing rebuilt";
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

// From a new game the bot follows the tutorial's goals through every stage (a nurse hired at the
// secretary's desk through her window among them) and plays on once it is done.
TEST_F(AutoplayRun, TheBotPlaysANewGameThroughTheTutorialAndOn) {
    std::string out;
    ASSERT_EQ(Run("wait 1\n", "--autoplay --seed 1 --time-step 0.05 --seconds 1200 --report report.json --trace trace.jsonl", out), 0)
        << out;
    std::vector<std::string> stages;
    double done = -1.0;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded() || e.value("event", "") != "tutorialStage") continue;
        stages.push_back(e["stage"]);
        if (e["stage"] == "Done") done = e["time"].get<double>();
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"PickFirstAnimal", "PickSecondAnimal", "PickMoney",
                                                "UnlockFirstTable", "UnlockSecondTable", "UnlockTableZone",
                                                "HireNurse", "UnlockSecondTableZone", "UnlockNextLocation", "Done"}));
    ASSERT_GT(done, 0.0) << out;
    const nlohmann::json report = State("report.json");
    ASSERT_FALSE(report.is_discarded()) << out;
    int nurses = 0, zonesAfter = 0;
    for (const auto& p : report["purchases"]) {
        nurses += p["kind"] == "nurse";
        zonesAfter += p["kind"] == "zone" && p["time"].get<double>() > done;
    }
    EXPECT_GE(nurses, 1);
    EXPECT_GE(zonesAfter, 1) << "and on: another room bought after the tutorial";
}

TEST_F(AutoplayRun, WithoutTheBotNothingIsBought) {
    std::string out;
    ASSERT_EQ(Run("wait 1\ngive Money 300\n", "--seconds 20 --report report.json", out), 0) << out;
    const nlohmann::json report = State("report.json");
    ASSERT_FALSE(report.is_discarded()) << out;
    EXPECT_TRUE(report["purchases"].empty());
    EXPECT_EQ(report["moneySpent"], 0);
}

TEST_F(AutoplayRun, AnOutputThatCannotBeWrittenFailsTheRunWithAReason) {
    std::string out;
    EXPECT_EQ(Run("wait 1\n", "--autoplay --seconds 2 --report no/such/folder/report.json", out), 6) << out;
    EXPECT_NE(out.find("cannot write the report no/such/folder/report.json"), std::string::npos) << out;
    out.clear();
    EXPECT_EQ(Run("wait 1\n", "--autoplay --seconds 2 --soak-log no/such/folder/soak.jsonl", out), 2) << out;
}

TEST_F(AutoplayRun, TheStartUpProbeStopsAtTheFirstPlayableFrame) {
    std::string out;
    ASSERT_EQ(RunGame("--scene Hospital --quit-when-interactive --seconds 30", out), 0) << out;
    long frame = 0;
    double seconds = 0;
    const auto at = out.find("interactive frame ");
    ASSERT_NE(at, std::string::npos) << out;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "interactive frame %ld after %lf s", &frame, &seconds), 2) << out;
    EXPECT_GT(frame, 0);
    EXPECT_LT(frame, 600) << "the level loads within seconds of game time";
    EXPECT_GT(seconds, 0.0);
}

}  // namespace
