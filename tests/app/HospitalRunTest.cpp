// Enters the hospital from the city street through the loading facility, buys a ward, and checks
// that the next start of the game shows the same zones open. Headless, through scripts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class HospitalRun : public apptest::GameRunFixture {
protected:
    int Play(const std::string& script, const std::string& scene, std::string& out,
             const std::string& extra = "") {
        return RunGame("--scene \"" + scene + "\" --seconds 60 --script " + WriteScript(script) + " " + extra, out);
    }
};

TEST_F(HospitalRun, EnteringFromTheCityBuyingAWardAndRestartingKeepsItOpen) {
    std::string out;
    ASSERT_EQ(Play("tutorial skip\nwait 0.5\ntap HospitalButton\nwait 4\nstate before.json\ngive Money 60\n"
                   "teleport Buy Ward A\nwait 3\nstate after.json\nquit\n",
                   "City", out, "--trace trace.jsonl"),
              0)
        << out;
    // The trace tells the payments and the purchase.
    std::ifstream trace(dir / "trace.jsonl");
    int payments = 0, purchases = 0;
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.contains("event")) continue;
        payments += event["event"] == "payment";
        purchases += event["event"] == "purchase" && event.value("zone", -1) == 1;
    }
    EXPECT_GT(payments, 1);
    EXPECT_EQ(purchases, 1);
    const nlohmann::json before = State("before.json");
    const nlohmann::json after = State("after.json");
    ASSERT_FALSE(before.is_discarded()) << out;
    ASSERT_FALSE(after.is_discarded()) << out;
    EXPECT_EQ(before["scene"], "Hospital");
    ASSERT_EQ(before["zones"].size(), 5u);
    EXPECT_EQ(before["zones"][1]["isOpened"], false);
    EXPECT_EQ(after["zones"][1]["isOpened"], true);
    // A new player starts with some money; the 60 given come on top of it.
    EXPECT_EQ(after["money"], before["money"].get<int>() + 60 - after["zones"][1]["price"].get<int>());
    EXPECT_NE(out.find("Game is saved!"), std::string::npos) << out;

    std::string again;
    ASSERT_EQ(Play("wait 2\nstate restarted.json\nquit\n", "Hospital", again), 0) << again;
    const nlohmann::json restarted = State("restarted.json");
    ASSERT_FALSE(restarted.is_discarded()) << again;
    EXPECT_EQ(restarted["zones"], after["zones"]);
    EXPECT_EQ(restarted["money"], after["money"]);
}

}  // namespace
