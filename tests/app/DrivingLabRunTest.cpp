// A person in the "Driving Lab", headless, through the scripts behind its screenshots (without
// their screenshot steps): to the car from the garage's choice, a lap of a block collecting its
// coins, into a lamp post and out on foot; and past the parked police car, chased, arrested and
// let go on foot at the safe point.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class DrivingLabRun : public apptest::GameRunFixture {
protected:
    // The scenario file without its screenshot steps (the headless backend takes none).
    int Play(const std::string& scenario) {
        std::ifstream in(std::string(SORVIK_SOURCE_DIR) + "/tests/app/scenarios/" + scenario);
        std::ostringstream script;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("screenshot", 0) != 0) script << line << '\n';
        return RunGame("--scene \"Driving Lab\" --seconds 120 --trace trace.jsonl --script " + WriteScript(script.str()), out);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream trace(dir / "trace.jsonl");
        for (std::string line; std::getline(trace, line);) {
            const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
            if (!e.is_discarded() && e.contains("event") && e["event"] != "log") events.push_back(e["event"]);
        }
        return events;
    }
    static float Flat(const nlohmann::json& a, const nlohmann::json& b) {
        return std::hypot(a[0].get<float>() - b[0].get<float>(), a[2].get<float>() - b[2].get<float>());
    }
    static int Count(const std::vector<std::string>& events, const char* name) {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
    std::string out;
};

TEST_F(DrivingLabRun, ALapOfTheBlockThenIntoALampPostAndOutOnFoot) {
    ASSERT_EQ(Play("driving-lab-lap.txt"), 0) << out;
    const nlohmann::json start = State("start.json"), in = State("in.json"), half = State("half.json"),
                         lap = State("lap.json"), crash = State("crash.json"), end = State("out.json");
    for (const auto* s : {&start, &in, &half, &lap, &crash, &end}) ASSERT_FALSE(s->is_discarded()) << out;
    // The first start without a saved choice: car 0, at the car park.
    EXPECT_EQ(start["carId"], 0);
    EXPECT_EQ(start["playerCar"]["name"], "Car_0");
    EXPECT_EQ(start["driving"], false);
    EXPECT_EQ(start["vehicles"], 4);  // the highest device tier's street
    EXPECT_EQ(start["police"]["state"], "waiting");

    EXPECT_EQ(in["driving"], true);
    EXPECT_EQ(in["car"]["name"], "Car_0");
    // Half way: on the main road south of the block, heading west; then back where the lap began
    // with the lap's three coins in the wallet.
    EXPECT_NEAR(half["car"]["position"][2].get<float>(), 5.25f, 2.5f);
    EXPECT_GT(half["car"]["position"][0].get<float>(), 20.0f);
    EXPECT_LT(Flat(lap["car"]["position"], nlohmann::json::array({30.0f, 0.0f, 68.25f})), 4.0f);
    EXPECT_EQ(lap["wallet"], 15);
    EXPECT_EQ(lap["propsDown"], 0);
    EXPECT_FLOAT_EQ(lap["damage"].get<float>(), 1.0f);

    // The lamp post lies on the road; the car stands where it hit it.
    EXPECT_EQ(crash["propsDown"], 1);
    EXPECT_LT(Flat(crash["car"]["position"], nlohmann::json::array({40.0f, 0.0f, 74.2f})), 3.5f);

    // Out beside the car, which the bar now counts as left (refilled part way).
    EXPECT_EQ(end["driving"], false);
    EXPECT_TRUE(end["car"].is_null());
    const float apart = Flat(end["player"]["position"], end["playerCar"]["position"]);
    EXPECT_GT(apart, 1.0f);
    EXPECT_LT(apart, 3.5f);
    EXPECT_NEAR(end["damage"].get<float>(), 0.279f, 0.001f);
    EXPECT_EQ(Count(Events(), "chaseStarted"), 0);
}

TEST_F(DrivingLabRun, ThePoliceChaseArrestAndGoingOnFoot) {
    ASSERT_EQ(Play("driving-lab-chase.txt"), 0) << out;
    const nlohmann::json chase = State("chase.json"), later = State("chase-later.json"), arrested = State("arrested.json"),
                         after = State("after.json");
    for (const auto* s : {&chase, &later, &arrested, &after}) ASSERT_FALSE(s->is_discarded()) << out;
    EXPECT_EQ(chase["police"]["state"], "triggered");
    EXPECT_EQ(later["police"]["state"], "chasing");
    EXPECT_LT(later["police"]["distance"].get<float>(), 14.0f);

    EXPECT_EQ(arrested["arrested"], true);
    EXPECT_FLOAT_EQ(arrested["timeScale"].get<float>(), 0.5f);
    // Going on: on foot at the safe point by the car park, the chase over, time back to normal,
    // a fresh car from the garage's choice waiting at its point.
    EXPECT_EQ(after["arrested"], false);
    EXPECT_EQ(after["driving"], false);
    EXPECT_LT(Flat(after["player"]["position"], nlohmann::json::array({-4.0f, 0.0f, 76.5f})), 0.5f);
    EXPECT_EQ(after["police"]["state"], "givenUp");
    EXPECT_FLOAT_EQ(after["timeScale"].get<float>(), 1.0f);
    EXPECT_LT(Flat(after["playerCar"]["position"], nlohmann::json::array({-8.0f, 0.0f, 82.5f})), 0.5f);
    EXPECT_FLOAT_EQ(after["damage"].get<float>(), 1.0f);

    const std::vector<std::string> events = Events();
    EXPECT_EQ(Count(events, "chaseStarted"), 1);
    EXPECT_EQ(Count(events, "arrested"), 1);
    EXPECT_EQ(Count(events, "chaseGivenUp"), 1);
}

}  // namespace
