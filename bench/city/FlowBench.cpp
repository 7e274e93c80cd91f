// The way from a hub to its destination: the wall time from the frame in which "Depi City" starts
// to the first interactive frame of "City" (the city in, its components started and the loading
// screen gone), headless and windowed (a window on SDL's offscreen driver, drawing every frame).
// The loading screen's minimum display time (GameLoading::kDestinationMinimumTime, 0.5 s) is set
// aside for this figure, as the goal asks; the time to the city's first frame with it kept is
// reported beside it. Goals: at most 0.3 s headless, 1 s windowed. The way down from the city to the
// metro and back up again is held to the same goals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BenchBackend.h"
#include "content/Content.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/loading/GameLoading.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Leg {
    double toFirstFrame = 0;   // s from the hub's first frame to the city's first frame
    double toInteractive = 0;  // s to the first frame with the city in and the screen gone
};

Leg HubTo(World& world, const std::string& hub, const std::string& destination, bool realTime) {
    SceneManager::LoadScene(hub);
    for (int i = 0; i < 100 && SceneManager::ActiveSceneName() != hub; ++i) world.Frame(1.0f / 60.0f);
    Leg leg;
    const auto t0 = Clock::now();
    auto last = t0;
    bool inCity = false;  // in the destination
    for (int i = 0; i < 2000; ++i) {
        const auto now = Clock::now();
        const float dt = realTime ? std::min(0.1f, std::chrono::duration<float>(now - last).count()) : 1.0f / 60.0f;
        last = now;
        world.Frame(std::max(dt, 1e-4f));
        const double since = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!inCity && SceneManager::ActiveSceneName() == destination) {
            // The frame that built the city ran its start pass too; the next one is its first.
            world.Frame(1.0f / 60.0f);
            leg.toFirstFrame = std::chrono::duration<double>(Clock::now() - t0).count();
            inCity = true;
        }
        if (inCity && !GameLoading::IsScreenShown()) {
            leg.toInteractive = since;
            break;
        }
    }
    return leg;
}

// A world with the game's content and a backend (a window on the offscreen driver when
// `windowed`), its data in a folder of its own; runs `body` and tidies up.
template <typename Body>
void WithGame(benchmark::State& state, bool windowed, const char* name, Body body) {
    Log::SetLevel(LogLevel::Warning);
    const std::string dir = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir);
    PlayerPrefs::Open(dir);
    {
        World world;
        content::RegisterAll();
        InputSystem::Ensure();
        const std::unique_ptr<Backend> backend = bench::OpenBackend(state, world, windowed);
        if (!backend) return;
        body(world);
        world.RemoveSystem(backend.get());
        backend->Close();
    }
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}

void BM_HubToCity(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    WithGame(state, windowed, "sorvik-flow-bench-", [&](World& world) {
        std::vector<double> interactive, first, withMinimum;
        for (auto _ : state) {
            GameLoading::SetDestinationMinimumTime(0.0f);
            const Leg leg = HubTo(world, "Depi City", "City", windowed);
            interactive.push_back(leg.toInteractive);
            first.push_back(leg.toFirstFrame);
            GameLoading::SetDestinationMinimumTime(GameLoading::kDestinationMinimumTime);
            withMinimum.push_back(HubTo(world, "Depi City", "City", windowed).toInteractive);
        }
        std::sort(interactive.begin(), interactive.end());
        double sum = 0;
        for (double t : interactive) sum += t;
        state.counters["interactive_mean_s"] = sum / static_cast<double>(interactive.size());
        state.counters["interactive_max_s"] = interactive.back();
        state.counters["first_city_frame_max_s"] = *std::max_element(first.begin(), first.end());
        state.counters["with_minimum_display_max_s"] = *std::max_element(withMinimum.begin(), withMinimum.end());
    });
}
BENCHMARK(BM_HubToCity)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Down from the city to the metro's station and back up: each way from its hub's first frame
// to the first interactive frame of the scene it leads to (the same goals as the city's).
void BM_CityToMetroAndBack(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    WithGame(state, windowed, "sorvik-metro-bench-", [&](World& world) {
        GameLoading::SetDestinationMinimumTime(0.0f);
        HubTo(world, "Depi City", "City", windowed);  // start in the street
        double down = 0, up = 0;
        for (auto _ : state) {
            down = std::max(down, HubTo(world, "DepiMetro", "Metro", windowed).toInteractive);
            up = std::max(up, HubTo(world, "Depi City", "City", windowed).toInteractive);
        }
        GameLoading::SetDestinationMinimumTime(GameLoading::kDestinationMinimumTime);
        state.counters["to_metro_max_s"] = down;
        state.counters["back_to_city_max_s"] = up;
    });
}
BENCHMARK(BM_CityToMetroAndBack)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
