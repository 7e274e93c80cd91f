// The scene flow played through the headless executable as a person would: a fresh install from
// the consent screen through the first hub to the story intro and on to the menu, a later start
// straight to the menu, and the device tier picked by --device-memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

class FlowRun : public apptest::GameRunFixture {
protected:
    // Plays `script` with a trace; returns the exit code, the output in `out`.
    int Play(const std::string& script, const std::string& args, std::string& out) {
        out.clear();
        return RunGame("--script " + WriteScript(script) + " --trace trace.jsonl " + args, out);
    }
    // The whole scenes loaded, in order.
    std::vector<std::string> ScenesLoaded() const {
        std::vector<std::string> scenes;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto e = nlohmann::json::parse(line, nullptr, false);
            if (e.is_object() && e.value("event", "") == "sceneLoaded" && e.value("mode", "") == "single")
                scenes.push_back(e.value("scene", ""));
        }
        return scenes;
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
};

// A fresh install plays the story intro through, as a player would, and lands in the menu with the
// menu noted for next time; a later start goes straight to the menu.
TEST_F(FlowRun, AFreshInstallPlaysTheIntroToTheMenuAndALaterStartGoesStraightThere) {
    std::string script;
    {
        std::ifstream in(std::string(SORVIK_SOURCE_DIR) + "/tests/app/scenarios/intro-story.txt");
        script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(script.empty());
    // Where the intro stands just before the way on is taken.
    const std::string before = "tap Go To The Street";
    script.insert(script.find(before), "state " + Path("intro.json") + "\n");
    std::string out;
    ASSERT_EQ(Play(script + "state " + Path("menu.json") + "\nquit\n", "--seconds 90", out), 0) << out;
    const auto intro = State("intro.json");
    EXPECT_EQ(intro["scene"], "Startgame");
    EXPECT_EQ(intro["intro"]["step"], "func10");
    EXPECT_EQ(intro["intro"]["finished"], true);
    EXPECT_EQ(intro["intro"]["failed"], false);
    EXPECT_GT(intro["intro"]["countdown"].get<float>(), 0.0f);
    EXPECT_EQ(intro["intro"]["helicopter"]["held"], true);
    EXPECT_TRUE(intro["firstScene"].is_null());
    EXPECT_EQ(State("menu.json")["scene"], "Menu");
    EXPECT_EQ(State("menu.json")["firstScene"], "Menu");
    EXPECT_EQ(ScenesLoaded(), (std::vector<std::string>{"Consent", "DepiStart", "Startgame", "DepiStart", "Menu"}));

    ASSERT_EQ(Play("wait 2\nstate " + Path("again.json") + "\nquit\n", "--seconds 30", out), 0) << out;
    EXPECT_EQ(State("again.json")["scene"], "Menu");
    EXPECT_EQ(ScenesLoaded(), (std::vector<std::string>{"Consent", "DepiStart", "Menu"}));
}

// Walking out of the hospital's front door over the lawn to the street fades out and comes back,
// through the city's hub, to the city's hospital door, which the progress file keeps.
TEST_F(FlowRun, LeavingTheHospitalByTheFrontDoorReturnsToTheCity) {
    std::string out;
    ASSERT_EQ(Play("wait 6\nmove 0 -1 for 5\nwait 4\nstate " + Path("back.json") + "\nquit\n",
                   "--scene Hospital --seconds 30", out),
              0)
        << out;
    const auto s = State("back.json");
    EXPECT_EQ(s["scene"], "City");
    EXPECT_EQ(s["returnPoint"]["saved"], true);
    EXPECT_EQ(s["returnPoint"]["position"], nlohmann::json::array({1111.0, 21.0, 985.0}));
    // The walker stands there on the forecourt, not at the new player's spawn.
    ASSERT_TRUE(s["player"]["position"].is_array()) << s.dump();
    EXPECT_NEAR(s["player"]["position"][0].get<float>(), 1111.0f, 0.5f);
    EXPECT_NEAR(s["player"]["position"][2].get<float>(), 985.0f, 0.5f);
    EXPECT_NEAR(s["player"]["position"][1].get<float>(), 20.0f, 0.3f);  // down on the forecourt
    EXPECT_EQ(s["player"]["grounded"], true);
    const auto scenes = ScenesLoaded();
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[scenes.size() - 2], "Depi City");
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "playerInfo.dat"));
    std::ifstream trace(dir / "trace.jsonl");
    bool traced = false;
    for (std::string line; std::getline(trace, line);) traced = traced || line.find("\"returnPointSaved\"") != std::string::npos;
    EXPECT_TRUE(traced) << "the kept return point is in the trace";
}

TEST_F(FlowRun, TheDeviceMemoryOptionPicksTheTierAndTheWindowKeepsItsSize) {
    struct Case {
        int memory;
        int width, height, refresh;
        float farClip;
        int frameRate;
    };
    for (const Case& c : {Case{3100, 800, 480, 30, 600.0f, 60}, Case{7501, 1920, 1080, 120, 1500.0f, 120}}) {
        std::string out;
        ASSERT_EQ(Play("wait 0.5\nstate " + Path("tier.json") + "\nquit\n",
                       "--scene City --seconds 10 --device-memory " + std::to_string(c.memory), out),
                  0)
            << out;
        const auto s = State("tier.json");
        EXPECT_EQ(s["resolution"]["width"], c.width) << c.memory;
        EXPECT_EQ(s["resolution"]["height"], c.height) << c.memory;
        EXPECT_EQ(s["resolution"]["refreshRate"], c.refresh) << c.memory;
        EXPECT_FLOAT_EQ(s["farClip"].get<float>(), c.farClip) << c.memory;
        EXPECT_EQ(s["targetFrameRate"], c.frameRate) << c.memory;
        EXPECT_EQ(s["window"]["width"], 1280) << c.memory;
        EXPECT_EQ(s["window"]["height"], 720) << c.memory;
    }
}

}  // namespace
