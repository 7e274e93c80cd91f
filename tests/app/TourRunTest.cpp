// The tour played headless: the whole path from a fresh data folder with its report, a resume at a
// middle stop from the saves the earlier stops left, restarts whose saves did not come back, and
// the command lines it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Short enough for the suite, long enough for the bot to pay for something in a new hospital.
const std::string kTour = "--tour --tour-bot-seconds 150 ";

class TourRun : public apptest::GameRunFixture {
protected:
    // A tour with its data folder in `where`/data (the test's folder by default).
    int Tour(const std::string& args, std::string& out, const fs::path& where = {}) const {
        out.clear();
        return apptest::RunGameIn(where.empty() ? dir : where, kTour + args, out);
    }
    static std::vector<std::string> Names(const Json& report) {
        std::vector<std::string> names;
        for (const Json& s : report["stops"]) names.push_back(s["name"]);
        return names;
    }
};

TEST_F(TourRun, TheWholePathIsPlayedFromAFreshFolderAndEveryStopReported) {
    std::string out;
    ASSERT_EQ(Tour("--report report.json", out), 0) << out;
    const Json report = State("report.json");
    ASSERT_TRUE(report.is_object()) << out;
    EXPECT_EQ(Names(report),
              (std::vector<std::string>{"consent", "intro", "menu", "home", "city on foot", "pub", "city from the pub",
                                        "story: the owl", "hospital", "city again", "level 1", "home to the city",
                                        "garage", "wardrobe", "graphics", "quit"}));
    for (const Json& s : report["stops"]) {
        SCOPED_TRACE(s["name"].get<std::string>());
        EXPECT_TRUE(s["reached"].get<bool>());
        EXPECT_EQ(s["errors"], 0);
        EXPECT_GE(s["timeToInteractive"].get<double>(), 0.0);
        EXPECT_GT(s["memoryMb"].get<double>(), 0.0);
        if (s["name"] == "quit") continue;
        EXPECT_GT(s["frames"].get<int>(), 0);
        EXPECT_GT(s["frameMean"].get<double>(), 0.0);
        // (a short stop with one long frame can have a mean above its p99: only a timing is asked)
        EXPECT_GT(s["frameP99"].get<double>(), 0.0);
    }
    const Json& hospital = report["stops"][8];
    ASSERT_TRUE(hospital.contains("bot")) << hospital.dump();
    EXPECT_FALSE(hospital["bot"]["purchases"].empty()) << "the bot buys something";
    const Json& level = report["stops"][10];
    ASSERT_TRUE(level.contains("bot")) << level.dump();
    EXPECT_EQ(level["scene"], "Level 1");
    EXPECT_TRUE(level["bot"]["levels"][0]["won"].get<bool>()) << "the shooter's bot wins the level";
    EXPECT_EQ(report["stops"][1]["scene"], "Startgame");
    EXPECT_EQ(report["stops"][5]["scene"], "Pub");
    EXPECT_EQ(hospital["scene"], "Hospital");
    // The city was visited again, so its memory is compared with the first visit.
    ASSERT_FALSE(report["revisits"].empty());
    EXPECT_EQ(report["revisits"][0]["scene"], "City");
    // Each revisit is also compared with the visit just before it in the same scene, as the stops
    // list gives it.
    std::map<std::string, Json> lastInScene;
    std::size_t revisit = 0;
    for (const Json& s : report["stops"]) {
        if (!s["reached"].get<bool>() || s["frames"].get<int>() == 0) continue;
        const std::string scene = s["scene"];
        if (auto it = lastInScene.find(scene); it != lastInScene.end()) {
            ASSERT_LT(revisit, report["revisits"].size()) << s["name"];
            const Json& r = report["revisits"][revisit++];
            EXPECT_EQ(r["stop"], s["name"]);
            EXPECT_EQ(r["previousStop"], it->second["name"]) << r.dump();
            const double before = it->second["memoryMb"], now = s["memoryMb"];
            EXPECT_DOUBLE_EQ(r["previousMb"].get<double>(), before) << r.dump();
            EXPECT_NEAR(r["growthFromPreviousPercent"].get<double>(), 100.0 * (now - before) / before, 1e-9) << r.dump();
        }
        lastInScene[scene] = s;
    }
    EXPECT_EQ(revisit, report["revisits"].size());
    EXPECT_GT(report["peakMemoryMb"].get<double>(), 0.0);
    for (const char* file : {"playerInfo.dat", "prefs.sqlite", "save", "tour-checkpoint.json"})
        EXPECT_TRUE(fs::exists(dir / "data" / file)) << file;
}

TEST_F(TourRun, AResumeAtAMiddleStopGoesOnFromTheSavesTheStopsBeforeLeft) {
    std::string out;
    ASSERT_EQ(Tour("--tour-to hospital --report first.json", out), 0) << out;
    EXPECT_EQ(Names(State("first.json")).size(), 10u) << "nine stops and the quit";
    ASSERT_EQ(Tour("--tour-from \"city again\" --report second.json", out), 0) << out;
    EXPECT_NE(out.find("the saves the stop \"hospital\" left came back after the restart"), std::string::npos) << out;
    EXPECT_EQ(Names(State("second.json")),
              (std::vector<std::string>{"city again", "level 1", "home to the city", "garage", "wardrobe", "graphics",
                                        "quit"}));
}

// A restart whose saves are not what the stops before left is a failed tour, naming what differs.
TEST_F(TourRun, ARestartWhoseSavesDidNotComeBackFails) {
    std::string out;
    ASSERT_EQ(Tour("--tour-to \"city again\"", out), 0) << out;
    struct Case {
        const char* what;
        const char* from;
        std::function<void(const fs::path& data)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"a preference lost", "level 1",
         [](const fs::path& data) {
             Json j = apptest::ReadJsonFile(data / "tour-checkpoint.json");
             j["held"]["prefs"]["FIRSTSCENE"] = "s:Startgame";
             std::ofstream(data / "tour-checkpoint.json") << j.dump();
         },
         "prefs FIRSTSCENE reads back \"s:Menu\", held \"s:Startgame\""},
        {"the city's progress file gone", "level 1", [](const fs::path& data) { fs::remove(data / "playerInfo.dat"); },
         "playerInfo is missing"},
        {"the hospital's store gone", "level 1", [](const fs::path& data) { fs::remove(data / "save"); }, "save is missing"},
        {"a checkpoint of another stop", "wardrobe", [](const fs::path&) {}, "left by the stop \"city again\", not by \"garage\""},
        {"no checkpoint", "level 1", [](const fs::path& data) { fs::remove(data / "tour-checkpoint.json"); },
         "the stops before were not played in this data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path copy = dir / "copy";
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(dir / "data", copy / "data", fs::copy_options::recursive);
        c.spoil(copy / "data");
        EXPECT_EQ(Tour("--tour-from \"" + std::string(c.from) + "\"", out, copy), 8) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
}

TEST_F(TourRun, CommandLinesItRefuses) {
    struct Case {
        const char* args;
        const char* says;
    };
    for (const Case& c : {Case{"--tour-from nowhere", "no tour stop named \"nowhere\"; the stops: \"consent\""},
                          Case{"--tour-to nowhere", "no tour stop named \"nowhere\""},
                          Case{"--tour-from garage --tour-to pub", "comes before its first"},
                          Case{"--scene City", "it takes no --script, --scene or --autoplay"}}) {
        std::string out;
        EXPECT_EQ(Tour(c.args, out), 2) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.args << "\n" << out;
    }
}

}  // namespace
