// A person in the "Vehicle Lab", headless, through a script that only walks with the stick and
// presses F: to the waiting car, in, a drive along the car park, out again while it still rolls
// (the car brakes for it) and beside it on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class VehicleLabRun : public apptest::GameRunFixture {
protected:
    int Play(const std::string& script, std::string& out) {
        return RunGame("--scene \"Vehicle Lab\" --seconds 60 --script " + WriteScript(script), out);
    }
    static float Flat(const nlohmann::json& a, const nlohmann::json& b) {
        return std::hypot(a[0].get<float>() - b[0].get<float>(), a[2].get<float>() - b[2].get<float>());
    }
};

TEST_F(VehicleLabRun, WalkToTheCarDriveItAndGetOutBesideIt) {
    std::string out;
    ASSERT_EQ(Play("wait 1\n"
                   "state start.json\n"
                   "goto Lab Car within 2.2\n"
                   "key F\n"
                   "wait 0.5\n"
                   "state in.json\n"
                   "move 0 1 for 2.5\n"
                   "state driving.json\n"
                   "key F\n"
                   "wait 3\n"
                   "state out.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    const nlohmann::json start = State("start.json"), in = State("in.json"), driving = State("driving.json"),
                         end = State("out.json");
    for (const auto* s : {&start, &in, &driving, &end}) ASSERT_FALSE(s->is_discarded()) << out;
    EXPECT_EQ(start["scene"], "Vehicle Lab");
    EXPECT_EQ(start["driving"], false);
    EXPECT_GE(start["vehicles"], 4);  // traffic is out at once

    EXPECT_EQ(in["driving"], true);
    EXPECT_EQ(in["car"]["name"], "Lab Car");
    EXPECT_GT(driving["car"]["speed"].get<float>(), 40.0f);  // km/h after two and a half seconds
    const float drove = Flat(driving["car"]["position"], in["car"]["position"]);
    EXPECT_GT(drove, 20.0f);

    // Out on the ground beside the car, which stopped for it.
    EXPECT_EQ(end["driving"], false);
    EXPECT_TRUE(end["car"].is_null());
    const float apart = Flat(end["player"]["position"], end["labCar"]["position"]);
    EXPECT_GT(apart, 1.0f);
    EXPECT_LT(apart, 3.0f);
    EXPECT_NEAR(end["player"]["position"][1].get<float>(), 0.0f, 0.2f);
    EXPECT_GT(Flat(end["labCar"]["position"], in["car"]["position"]), drove);
}

}  // namespace
