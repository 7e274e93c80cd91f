// The story played headless through the taps and walks a player makes, from a fresh home (the
// counter at 0) to the hospital's door, and on from there to the desert and the first shooting
// level. The walks follow the fingerposts and road arrows of the ways there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class StoryRun : public apptest::GameRunFixture {
protected:
    int Play(const char* scene, const std::string& script, std::string& out) {
        return RunGame(std::string("--scene ") + scene + " --trace trace.jsonl --script " + WriteScript(script), out);
    }
};

TEST_F(StoryRun, FromAFreshHomeToTheHospitalsDoorAndOnToTheFirstLevel) {
    std::string out;
    ASSERT_EQ(Play("Home",
                   "wait 1.5\n"
                   "state home0.json\n"
                   "tap Skip Button\n"  // the first visit's opening, with its buttons away meanwhile
                   "wait 0.5\n"
                   "tap Sleep\n"  // the night passes: 1, the phone rings in the morning
                   "wait 1.5\n"
                   "state home1.json\n"
                   "tap AnswerPhone\n"  // 2: Diana comes round
                   "wait 1.5\n"
                   "state home2.json\n"
                   "tap Back To City\n"
                   "wait 8\n"  // her call comes 6 s into the city
                   "state call.json\n"
                   "tap AnswerDiana\n"
                   "wait 0.5\n"
                   "state owl.json\n"
                   "goto Way Bridge 1 within 2\n"
                   "goto Way Bridge 2 within 2\n"
                   "goto Way Bridge 3 within 2\n"
                   "goto Red Bridge within 2\n"
                   "goto Owl Point within 1\n"
                   "wait 3\n"
                   "goto Diana within 1.5\n"
                   "wait 0.5\n"
                   "tap YoureWelcome\n"  // 3: the doctor calls 5 s later
                   "wait 6\n"
                   "state doctor.json\n"
                   "tap AnswerDoctor\n"
                   "wait 0.5\n"
                   "state hospital.json\n"
                   "goto Way Bridge 3 within 2\n"
                   "goto Way Bridge 2 within 2\n"
                   "teleport Way Bridge 1\n"  // a straight walk from the second sign meets a building's front on the way
                   "goto Hospital Door Marker within 8\n"
                   "tap HospitalButton\n"
                   "wait 3\n"
                   "state inside.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    const auto xp = [this](const char* f) { return State(f)["currentXP"]; };
    EXPECT_EQ(xp("home0.json"), 0);
    EXPECT_EQ(xp("home1.json"), 1);
    EXPECT_EQ(xp("home2.json"), 2);
    const nlohmann::json call = State("call.json"), owl = State("owl.json"), doctor = State("doctor.json");
    EXPECT_EQ(call["scene"], "City");
    EXPECT_EQ(owl["marker"], "Red Bridge");
    EXPECT_EQ(owl["mission"]["id"], 1);
    EXPECT_EQ(doctor["currentXP"], 3);
    EXPECT_TRUE(doctor["mission"].is_null()) << doctor["mission"];  // done in time: no countdown left
    EXPECT_EQ(State("hospital.json")["marker"], "Hospital Door Marker");
    EXPECT_EQ(State("inside.json")["scene"], "Hospital");
    ASSERT_EQ(Trace("missionCompleted").size(), 1u);
    EXPECT_TRUE(Trace("missionFailed").empty());
    const auto calls = Trace("storyCall");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["from"], "Diana");
    EXPECT_EQ(calls[1]["from"], "doctor");

    // Another day in the city from 3: the sister's cry for help leads to the desert and the fight.
    ASSERT_EQ(Play("City",
                   "wait 1\n"
                   "tap Mission_Button\n"
                   "wait 0.5\n"
                   "state sister.json\n"
                   "goto Way Desert 1 within 2\n"
                   "teleport Way Desert 2\n"  // the straight line from the first arrow runs through a block's buildings
                   "goto Way Desert 3 within 2\n"
                   "goto Desert Crash Site within 2\n"
                   "wait 3\n"
                   "state level.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    EXPECT_EQ(State("sister.json")["marker"], "Desert Crash Site");
    const nlohmann::json level = State("level.json");
    EXPECT_EQ(level["scene"], "Level 1");
    EXPECT_EQ(level["currentXP"], 5);
    const auto progress = Trace("storyProgress");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back()["currentXP"], 5);
    EXPECT_EQ(progress.back()["by"], "Mission2.MissionStar");
}

// The set pieces on foot in the real city: the lifeguards' helicopter boarded by its door, flown up
// and left; the bathing water swum in; the pizza taken at the kiosk and handed over at the door.
TEST_F(StoryRun, TheBeachsHelicopterAndWaterAndThePizzaWalkInTheCity) {
    std::string out;
    ASSERT_EQ(Play("City",
                   "wait 2\n"
                   "teleport 625.4 1578.6\n"  // by the helicopter's door
                   "wait 1\n"
                   "tap BoardRescue\n"
                   "wait 1.5\n"
                   "state board.json\n"
                   "key Space for 3\n"
                   "state flown.json\n"
                   "tap LeaveRescue\n"
                   "wait 3\n"
                   "state left.json\n"
                   "teleport 580 1600\n"  // out in the bathing water
                   "wait 1\n"
                   "state swim.json\n"
                   "teleport 1037.8 905\n"  // at the kiosk's counter
                   "wait 1\n"
                   "tap TakePizza\n"
                   "wait 0.5\n"
                   "state pizza.json\n"
                   "teleport 1205.8 905\n"  // at the customer's door
                   "wait 1\n"
                   "tap PizzaThanks\n"
                   "wait 0.5\n"
                   "state delivered.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    const nlohmann::json board = State("board.json"), flown = State("flown.json"), left = State("left.json");
    EXPECT_EQ(board["flying"], "Rescue Helicopter");
    EXPECT_EQ(board["player"]["pose"], "HumanoidCrouchIdle");
    EXPECT_GT(flown["player"]["position"][1].get<float>(), board["player"]["position"][1].get<float>() + 5.0f);
    EXPECT_EQ(flown["player"]["pose"], "HumanoidCrouchIdle");  // still seated up there
    EXPECT_TRUE(left["flying"].is_null());
    EXPECT_EQ(left["player"]["pose"], "Grounded");
    EXPECT_EQ(left["player"]["grounded"], true);

    const nlohmann::json swim = State("swim.json");
    EXPECT_EQ(swim["swimming"], true);
    EXPECT_EQ(swim["player"]["pose"], "Swim");

    const nlohmann::json pizza = State("pizza.json"), delivered = State("delivered.json");
    EXPECT_EQ(pizza["swimming"], false);
    EXPECT_EQ(pizza["marker"], "Pizza Delivery");
    EXPECT_EQ(pizza["mission"]["id"], 2);
    EXPECT_LE(pizza["mission"]["countdown"].get<int>(), 90);
    EXPECT_GT(pizza["mission"]["countdown"].get<int>(), 80);
    EXPECT_EQ(delivered["wallet"].get<int>(), pizza["wallet"].get<int>() + 50);
    EXPECT_TRUE(delivered["marker"].is_null());
}

}  // namespace
