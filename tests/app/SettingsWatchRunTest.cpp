// The real executable with --watch-settings while the test edits a zone's price in the folder it
// watches, as a designer would beside the running game. Windowed on SDL's offscreen driver (no
// display needed), so the game runs in real time and "within a second" means a second on the clock.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The text a zone's pad shows in a `state` file, or empty when no pad offers it.
std::string PadOf(const nlohmann::json& state, int zone) {
    for (const auto& pad : state.value("pads", nlohmann::json::array())) {
        if (pad.value("zone", -1) == zone && !pad.contains("area")) return pad.value("shows", "");
    }
    return "";
}

TEST(SettingsWatchRun, AZonePriceEditedMidRunShowsOnItsPadWithinASecond) {
    const fs::path dir = fs::temp_directory_path() / ("sorvik-watch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(SORVIK_SOURCE_DIR) / "content" / "settings", dir / "settings");
    std::ofstream(dir / "scenario.txt") << "wait 3\nstate before.json\nwait 3\nstate after.json\nquit\n";
    // The GL driver keeps a few allocations past shutdown: no leak check in the child.
    const std::string cmd =
        "cd " + dir.string() +
        " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
        std::string(SORVIK_BINARY) +
        " --data-dir data --scene Hospital --width 640 --height 360 --settings-dir settings"
        " --watch-settings --trace trace.jsonl --seconds 120 --script scenario.txt 2>&1";

    std::string out;
    int code = -1;
    std::atomic<bool> reloadSeen{false};
    Clock::time_point reloadedAt{};
    std::thread game([&] {
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return;
        std::array<char, 4096> line{};
        while (std::fgets(line.data(), line.size(), p)) {
            out += line.data();
            if (!reloadSeen &&
                std::string(line.data()).find("[Settings]: reloaded zones.json") != std::string::npos) {
                reloadedAt = Clock::now();
                reloadSeen = true;
            }
        }
        const int status = ::pclose(p);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    });

    // The first state is written once the level is in; the price is edited right after it.
    const auto deadline = Clock::now() + std::chrono::seconds(150);
    while (!fs::exists(dir / "before.json") && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const bool started = fs::exists(dir / "before.json");
    Clock::time_point editedAt{};
    if (started) {
        nlohmann::json zones = ReadJson(dir / "settings" / "zones.json");
        zones["zones"][1]["price"] = 70;
        // Written beside and renamed over, as many editors save.
        std::ofstream(dir / "settings" / "zones.json.new") << zones.dump(2);
        fs::rename(dir / "settings" / "zones.json.new", dir / "settings" / "zones.json");
        editedAt = Clock::now();
    }
    game.join();
    ASSERT_TRUE(started) << out;
    ASSERT_EQ(code, 0) << out;

    const nlohmann::json before = ReadJson(dir / "before.json");
    const nlohmann::json after = ReadJson(dir / "after.json");
    ASSERT_FALSE(before.is_discarded()) << out;
    ASSERT_FALSE(after.is_discarded()) << out;
    EXPECT_EQ(before["zones"][1]["price"], 50);
    EXPECT_EQ(PadOf(before, 1), "50");
    EXPECT_EQ(after["zones"][1]["price"], 70);
    EXPECT_EQ(PadOf(after, 1), "70");
    EXPECT_EQ(PadOf(after, 2), PadOf(before, 2));  // the other ward is as it was

    ASSERT_TRUE(reloadSeen) << out;
    const double seconds = std::chrono::duration<double>(reloadedAt - editedAt).count();
    EXPECT_LT(seconds, 1.0) << "from the save to the reload";
    // The trace tells the reload on the game's clock, after the first state and before the second.
    double reloadTime = -1;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded() && event.value("event", "") == "settingsReloaded") {
            EXPECT_EQ(event.value("file", ""), "zones.json");
            EXPECT_EQ(event.value("changes", ""), "zones[1].price 50 -> 70");
            EXPECT_TRUE(event.value("live", false));
            reloadTime = event.value("time", -1.0);
        }
    }
    EXPECT_GT(reloadTime, before["time"].get<double>());
    EXPECT_LT(reloadTime, before["time"].get<double>() + 1.0);
    std::printf("reload %.3f s after the save (wall), %.3f s of game time after the first state\n", seconds,
                reloadTime - before["time"].get<double>());
    fs::remove_all(dir);
}

}  // namespace
