// The hospital's loop end to end in the game's executable, headless, from the scenario files in
// tests/app/scenarios: a player who cures cats and buys the next room with their money, and two
// hired nurses who keep the reception running for ten minutes while nobody moves the player.
// Both runs have a fixed seed and frame time, so they replay the same way every time.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

struct Cure {
    double time;
    std::string by;
    std::string curer;
    int reward;
};
struct Collection {
    double time;
    int amount;
};

class CarersRun : public apptest::GameRunFixture {
protected:
    // Plays a scenario file of tests/app/scenarios with the trace on; the exit code.
    int Play(const std::string& scenario, float seconds) {
        const std::string script = std::string(SORVIK_SOURCE_DIR) + "/tests/app/scenarios/" + scenario;
        return RunGame("--scene Hospital --seed 11 --time-step 0.05 --seconds " + std::to_string(seconds) +
                           " --script " + script + " --trace trace.jsonl",
                       out);
    }
    void ReadTrace() {
        std::ifstream trace(dir / "trace.jsonl");
        for (std::string line; std::getline(trace, line);) {
            const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
            if (e.is_discarded() || !e.contains("event")) continue;
            const double t = e["time"].get<double>();
            if (e["event"] == "animalCured") cures.push_back({t, e["by"], e["curer"], e["reward"]});
            if (e["event"] == "moneyCollected") collections.push_back({t, e["amount"]});
            if (e["event"] == "purchase" && e.contains("zone")) purchases.push_back({t, e["zone"]});
        }
    }
    // A hospital without patients yet (no spawner) cannot show the loop.
    bool ReceivesPatients(const nlohmann::json& state) const {
        return state["zoneWork"][0].value("receivesPatients", false);
    }

    std::string out;
    std::vector<Cure> cures;
    std::vector<Collection> collections;
    std::vector<Collection> purchases;  // time, zone id
};

TEST_F(CarersRun, APlayerCuresCatsAndBuysTheFirstWardWithTheMoneyTheyPay) {
    const int code = Play("player-cures-and-buys.txt", 200.0f);
    const nlohmann::json paid = State("paid.json");
    ASSERT_FALSE(paid.is_discarded()) << out;
    if (!ReceivesPatients(paid)) GTEST_SKIP() << "the reception receives no patients in this build";
    ASSERT_EQ(code, 0) << out;
    const nlohmann::json end = State("end.json");
    ASSERT_FALSE(end.is_discarded()) << out;
    ReadTrace();

    // The starting money went into the second ward, so the first ward is not affordable yet.
    EXPECT_EQ(paid["money"], 0);
    const int price = paid["zones"][1]["price"].get<int>();
    EXPECT_GT(price, 0);
    EXPECT_EQ(paid["zones"][1]["isOpened"], false);
    EXPECT_EQ(end["nurses"], 0);

    // Cats were cured, every one by the player, and their rewards are what was collected.
    ASSERT_GE(cures.size(), 3u) << out;
    int rewards = 0;
    for (const Cure& c : cures) {
        EXPECT_EQ(c.by, "Player") << "at " << c.time;
        EXPECT_GT(c.reward, 0);
        rewards += c.reward;
    }
    EXPECT_EQ(end["curedAnimals"].get<std::size_t>(), cures.size());
    int collected = 0;
    for (const Collection& c : collections) collected += c.amount;
    EXPECT_EQ(collected + end["zoneWork"][0]["moneyStack"].get<int>(), rewards);

    // The ward was bought once, after enough of that money had been collected, and is open.
    std::vector<Collection> wardBought;
    for (const Collection& p : purchases) {
        if (p.amount == 1) wardBought.push_back(p);
    }
    ASSERT_EQ(wardBought.size(), 1u) << out;
    int collectedBefore = 0;
    for (const Collection& c : collections) {
        if (c.time <= wardBought[0].time) collectedBefore += c.amount;
    }
    EXPECT_GE(collectedBefore, price);
    EXPECT_EQ(end["zones"][1]["isOpened"], true);
    EXPECT_EQ(end["money"].get<int>(), collected - price);
    std::printf("[ figures  ] %zu cures, %d collected, ward bought at %.1f s\n", cures.size(), collected,
                wardBought[0].time);
}

TEST_F(CarersRun, TwoHiredNursesKeepTheReceptionRunningForTenMinutes) {
    const int code = Play("nurses-run-reception.txt", 620.0f);
    const nlohmann::json hired = State("hired.json");
    ASSERT_FALSE(hired.is_discarded()) << out;
    if (!ReceivesPatients(hired)) GTEST_SKIP() << "the reception receives no patients in this build";
    ASSERT_EQ(code, 0) << out;
    const nlohmann::json end = State("end.json");
    ASSERT_FALSE(end.is_discarded()) << out;
    ReadTrace();

    EXPECT_EQ(hired["zoneWork"][0]["nurses"], 2);
    EXPECT_EQ(end["zoneWork"][0]["nurses"], 2);
    const double start = hired["time"].get<double>();
    ASSERT_GE(end["time"].get<double>() - start, 600.0);
    // Nobody moved the player (passers-by may jostle it a little).
    const nlohmann::json& from = hired["player"]["position"];
    const nlohmann::json& to = end["player"]["position"];
    EXPECT_LT(std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>()), 0.5);

    // Cures came all through the ten minutes, each by a nurse: at least one in every minute.
    std::array<int, 10> perMinute{};
    std::set<std::string> curers;
    int rewards = 0;
    for (const Cure& c : cures) {
        EXPECT_EQ(c.by, "Nurse") << "at " << c.time;
        curers.insert(c.curer);
        rewards += c.reward;
        const int minute = static_cast<int>((c.time - start) / 60.0);
        if (minute >= 0 && minute < 10) ++perMinute[static_cast<std::size_t>(minute)];
    }
    for (std::size_t m = 0; m < perMinute.size(); ++m) {
        EXPECT_GE(perMinute[m], 1) << "no cure in minute " << m + 1;
    }
    EXPECT_EQ(end["curedAnimals"].get<std::size_t>(), cures.size());
    EXPECT_EQ(curers.size(), 2u) << "both nurses cure";

    // Nobody collected: the whole of the rewards lies on the reception's money stack.
    EXPECT_TRUE(collections.empty());
    EXPECT_GT(end["zoneWork"][0]["moneyStack"].get<int>(), 0);
    EXPECT_EQ(end["zoneWork"][0]["moneyStack"].get<int>(), rewards);
    EXPECT_EQ(end["money"], hired["money"]);
    std::printf("[ figures  ] %zu cures in 10 min, %d on the stack\n", cures.size(), rewards);
}

}  // namespace
