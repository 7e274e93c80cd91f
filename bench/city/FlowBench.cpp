// The way from a hub to its destination: the wall time from the frame in which "Depi City" starts
// to the first interactive frame of "City" (the city in, its components started and the loading
// screen gone), headless and windowed (a window on SDL's offscreen driver, drawing every frame).
// The loading screen's minimum display time (GameLoading::kDestinationMinimumTime, 0.5 s) is set
// aside for this figure, as the goal asks; the time to the city's first frame with it kept is
// reported beside it. Goals: at most 0.3 s headless, 1 s windowed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/Content.h"
#include "platform/app/Application.h"
#include "platform/backends/NullBackend.h"
#include "platform/backends/SdlBackend.h"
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

Leg HubToCity(World& world, bool realTime) {
    SceneManager::LoadScene("Depi City");
    for (int i = 0; i < 100 && SceneManager::ActiveSceneName() != "Depi City"; ++i) world.Frame(1.0f / 60.0f);
    Leg leg;
    const auto t0 = Clock::now();
    auto last = t0;
    bool inCity = false;
    for (int i = 0; i < 2000; ++i) {
        const auto now = Clock::now();
        const float dt = realTime ? std::min(0.1f, std::chrono::duration<float>(now - last).count()) : 1.0f / 60.0f;
        last = now;
        world.Frame(std::max(dt, 1e-4f));
        const double since = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!inCity && SceneManager::ActiveSceneName() == "City") {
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

void BM_HubToCity(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    Log::SetLevel(LogLevel::Warning);
    const std::string dir = std::filesystem::temp_directory_path() / ("sorvik-flow-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir);
    PlayerPrefs::Open(dir);
    {
        World world;
        content::RegisterAll();
        InputSystem::Ensure();
        std::unique_ptr<Backend> backend;
        if (windowed) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            backend = std::make_unique<SdlBackend>(SdlBackendOptions{true, false});
        } else {
            backend = std::make_unique<NullBackend>();
        }
        if (!backend->Open(BackendConfig{1280, 720, false, "bench"})) {
            state.SkipWithError("no window could be opened");
            return;
        }
        world.AddSystem(backend.get());
        std::vector<double> interactive, first, withMinimum;
        for (auto _ : state) {
            GameLoading::SetDestinationMinimumTime(0.0f);
            const Leg leg = HubToCity(world, windowed);
            interactive.push_back(leg.toInteractive);
            first.push_back(leg.toFirstFrame);
            GameLoading::SetDestinationMinimumTime(GameLoading::kDestinationMinimumTime);
            withMinimum.push_back(HubToCity(world, windowed).toInteractive);
        }
        std::sort(interactive.begin(), interactive.end());
        double sum = 0;
        for (double t : interactive) sum += t;
        state.counters["interactive_mean_s"] = sum / static_cast<double>(interactive.size());
        state.counters["interactive_max_s"] = interactive.back();
        state.counters["first_city_frame_max_s"] = *std::max_element(first.begin(), first.end());
        state.counters["with_minimum_display_max_s"] = *std::max_element(withMinimum.begin(), withMinimum.end());
        world.RemoveSystem(backend.get());
        backend->Close();
    }
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HubToCity)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
