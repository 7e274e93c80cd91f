// A new game's first visit in the game's executable, headless, from the scenario files in
// tests/app/scenarios: every tutorial stage through the stick and taps on the screen, with a
// restart in the middle that resumes at the stage reached, to the end of the tutorial.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

// Plays one tutorial across two runs of the game in the same test folder, so the second run starts
// from the save the first left and the order of the two Play calls matters. Each run leaves a
// trace, from which Stages takes the order of the stages, and state files that show single moments
// of play. Between the runs SavedTutorial checks the save itself, so a stage that was reached but
// not stored is caught before the restart.
class TutorialRun : public apptest::GameRunFixture {
protected:
    int Play(const std::string& scenario, int seed, const std::string& trace, std::string& out) {
        const std::string script = std::string(SORVIK_SOURCE_DIR) + "/tests/app/scenarios/" + scenario;
        return RunGame("--scene Hospital --seed " + std::to_string(seed) +
                           " --time-step 0.05 --seconds 200 --script " + script + " --trace " + trace,
                       out);
    }
    // The stages in the order the trace tells them.
    std::vector<std::string> Stages(const std::string& trace) const {
        std::vector<std::string> stages;
        std::ifstream in(dir / trace);
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not valid JSON comes back as a discarded
            // value and is skipped instead of ending the test.
            const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
            if (!e.is_discarded() && e.value("event", "") == "tutorialStage") stages.push_back(e["stage"]);
        }
        return stages;
    }
    // The "tutorial" record of the save file, as the save tool reads it.
    std::string SavedTutorial(std::string& out) const {
        std::string dump;
        // Error output is merged into the dump, so a failed command shows its message when the
        // check prints the dump.
        const std::string cmd = "cd " + dir.string() + " && " + std::string(SORVIK_BINARY) + " save dump data/save 2>&1";
        if (FILE* p = ::popen(cmd.c_str(), "r")) {
            char buf[4096];
            while (std::fgets(buf, sizeof buf, p)) dump += buf;
            ::pclose(p);
        }
        const std::size_t at = dump.find("\"name\": \"tutorial\"");
        out = dump;
        if (at == std::string::npos) return {};
        // The search for the record's content starts at its name, so an earlier record's "json"
        // field is not taken; the result runs to the end of that line.
        const std::size_t json = dump.find("\"json\"", at);
        return dump.substr(json, dump.find('\n', json) - json);
    }
    // The first pad of the zone without an "area" decides. No such pad gives false, so a missing
    // pad also fails the checks that expect a blocked one.
    static bool Blocked(const nlohmann::json& state, int zone) {
        for (const auto& pad : state["pads"])
            if (pad.value("zone", -1) == zone && !pad.contains("area")) return pad["blocked"].get<bool>();
        return false;
    }
};

TEST_F(TutorialRun, ANewGamesFirstVisitThroughEveryStageWithARestartInTheMiddle) {
    std::string out;
    ASSERT_EQ(Play("tutorial-first-half.txt", 11, "first.jsonl", out), 0) << out;
    EXPECT_EQ(Stages("first.jsonl"),
              (std::vector<std::string>{"PickFirstAnimal", "PickSecondAnimal", "PickMoney", "UnlockFirstTable",
                                        "UnlockSecondTable", "UnlockTableZone"}))
        << out;
    const nlohmann::json picked = State("picked.json");
    ASSERT_FALSE(picked.is_discarded()) << out;
    EXPECT_EQ(picked["tutorialStage"], "PickFirstAnimal");
    EXPECT_EQ(picked["player"]["animalTypes"], nlohmann::json::array({"Cat_01"})) << "the scripted patient";
    EXPECT_TRUE(Blocked(picked, 1)) << "the wards stay shut while the tutorial guides";
    const nlohmann::json mid = State("mid.json");
    ASSERT_FALSE(mid.is_discarded()) << out;
    EXPECT_EQ(mid["tutorialStage"], "UnlockTableZone");
    // The stage reached is in the file the game left.
    std::string dump;
    // The record is JSON held inside a JSON string, so its quotes carry a backslash in the dump:
    // the text looked for is TutorialStage\":6.
    EXPECT_NE(SavedTutorial(dump).find("TutorialStage\\\":6"), std::string::npos) << dump;

    ASSERT_EQ(Play("tutorial-second-half.txt", 12, "second.jsonl", out), 0) << out;
    const nlohmann::json restarted = State("restarted.json");
    ASSERT_FALSE(restarted.is_discarded()) << out;
    EXPECT_EQ(restarted["tutorialStage"], "UnlockTableZone");
    EXPECT_TRUE(Blocked(restarted, 1)) << "the stage's locks come back with it";
    EXPECT_EQ(restarted["money"], mid["money"]);
    // The resumed stage is told again as the first entry, and the five before it are not replayed.
    EXPECT_EQ(Stages("second.jsonl"),
              (std::vector<std::string>{"UnlockTableZone", "HireNurse", "UnlockSecondTableZone",
                                        "UnlockNextLocation", "Done"}))
        << out;
    EXPECT_EQ(State("window.json")["pages"], nlohmann::json::array({"UIGame", "UISecretaryWindow"}));
    const nlohmann::json prompt = State("prompt.json");
    EXPECT_EQ(prompt["tutorialStage"], "UnlockNextLocation");
    EXPECT_EQ(prompt["nurses"], 1);
    // Searching the dumped list finds the prompt wherever it stands among the open pages.
    EXPECT_NE(prompt["pages"].dump().find("UIRateUs"), std::string::npos) << prompt["pages"].dump();
    const nlohmann::json end = State("end.json");
    ASSERT_FALSE(end.is_discarded()) << out;
    EXPECT_EQ(end["tutorialStage"], "Done");
    EXPECT_EQ(end["zones"][1]["isOpened"], true);
    EXPECT_EQ(end["pages"], nlohmann::json::array({"UIGame"}));
}

}  // namespace
