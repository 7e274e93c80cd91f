// A new player walks with the stick from the spawn point onto the first ward's purchase area and
// pays for it with the money the game starts with; the ward is open again after a restart.
// Headless, through a script that only holds the stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class PlayerRun : public apptest::GameRunFixture {
protected:
    // The hospital after its first visit: the tutorial's locks would keep the wards shut.
    int Play(const std::string& script, std::string& out, const std::string& extra = "") {
        return RunGame("--scene Hospital --seconds 60 --script " + WriteScript("tutorial skip\n" + script) + " " + extra,
                       out);
    }
    static float Distance(const nlohmann::json& a, const nlohmann::json& b) {
        const float dx = a[0].get<float>() - b[0].get<float>();
        const float dz = a[2].get<float>() - b[2].get<float>();
        return std::sqrt(dx * dx + dz * dz);
    }
};

TEST_F(PlayerRun, WalkingOntoAPurchaseAreaWithEnoughMoneyOpensTheZoneForGood) {
    std::string out;
    // From the spawn point (0, -3.5) the first ward's area stands across its door at (6, -0.3):
    // right and up.
    ASSERT_EQ(Play("wait 2\nstate before.json\nmove 1 0.5 for 1.5\nwait 3\nstate after.json\nquit\n", out,
                   "--trace trace.jsonl"),
              0)
        << out;
    const nlohmann::json before = State("before.json");
    const nlohmann::json after = State("after.json");
    ASSERT_FALSE(before.is_discarded()) << out;
    ASSERT_FALSE(after.is_discarded()) << out;
    ASSERT_TRUE(before.contains("player")) << before.dump();
    const int price = before["zones"][1]["price"].get<int>();
    const int money = before["money"].get<int>();
    // A new game starts with enough for the first ward.
    EXPECT_GE(money, price);
    EXPECT_GT(price, 0);
    EXPECT_EQ(before["zones"][1]["isOpened"], false);
    EXPECT_EQ(before["player"]["running"], false);

    // The player walked there (the script only held the stick) and stands still on the area.
    EXPECT_GT(Distance(before["player"]["position"], after["player"]["position"]), 3.5f);
    EXPECT_LT(Distance(after["player"]["position"], nlohmann::json::array({6.0f, 0.0f, -0.3f})), 1.2f);
    EXPECT_EQ(after["player"]["running"], false);
    EXPECT_EQ(after["zones"][1]["isOpened"], true);
    EXPECT_EQ(after["zones"][1]["placedCurrencyAmount"], price);
    EXPECT_EQ(after["money"], money - price);
    EXPECT_EQ(after["zones"][2]["isOpened"], false);

    // The payments doubled from 1 and the last one paid the rest.
    std::vector<int> payments;
    int purchases = 0;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.contains("event") || event.value("zone", -1) != 1) continue;
        if (event["event"] == "payment") payments.push_back(event["amount"].get<int>());
        purchases += event["event"] == "purchase";
    }
    std::vector<int> expected;
    for (int step = 1, placed = 0; placed < price; step *= 2) {
        expected.push_back(std::min(step, price - placed));
        placed += expected.back();
    }
    EXPECT_EQ(payments, expected);
    EXPECT_EQ(purchases, 1);

    // The next start shows the ward open and the money left, and grants no second start.
    std::string again;
    ASSERT_EQ(Play("wait 2\nstate restarted.json\nquit\n", again), 0) << again;
    const nlohmann::json restarted = State("restarted.json");
    ASSERT_FALSE(restarted.is_discarded()) << again;
    EXPECT_EQ(restarted["zones"], after["zones"]);
    EXPECT_EQ(restarted["money"], after["money"]);
    EXPECT_LT(Distance(restarted["player"]["position"], before["player"]["position"]), 0.01f);
}

}  // namespace

namespace {

// A scenario names objects whose names hold blanks; goto walks the player there along the mesh,
// here to the reception's soap dispenser, which hands out soap.
TEST_F(PlayerRun, GotoWalksToAnObjectNamedWithBlanks) {
    std::string out;
    ASSERT_EQ(Play("wait 1\ngoto Soap Dispenser within 1.5\nwait 2\nstate at.json\nquit\n", out), 0) << out;
    const nlohmann::json at = State("at.json");
    ASSERT_FALSE(at.is_discarded()) << out;
    const auto& items = at["player"]["items"];
    EXPECT_NE(std::find(items.begin(), items.end(), "Soap"), items.end()) << at["player"].dump();
}

}  // namespace
