// The on-foot player in "City": the walker, its input, its orbit camera with the streaming probe,
// the HUD and the city's ambience (day cycle, streaming, movers), one frame without rendering, on
// the main thread (the heavy work of a stream-in happens as the probe crosses a zone).
//   BM_OnFootCityFrame      walking a loop round the start square with the keys, a turn every
//                           few seconds: mean, 99th percentile and maximum of the wall and the
//                           thread's CPU time per frame, allocations per frame.
//   BM_DepiCityToWalking/W  from the frame "Depi City" starts to the first frame in which the
//                           walker has moved under the held key (W = 1: a window on SDL's
//                           offscreen driver, drawing every frame). The loading screen's minimum
//                           display time is set aside, as the goal asks.
// Goals: the frame at most 1 ms of CPU, p99 at most 2 ms; hub to walking at most 1 s windowed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BenchBackend.h"
#include "bench/FrameMeter.h"
#include "content/Content.h"
#include "platform/app/Application.h"
#include "platform/backends/NullBackend.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/loading/GameLoading.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// A data folder of the run's own, with the saved preferences in it.
class BenchData {
public:
    BenchData() {
        dir = std::filesystem::temp_directory_path() / ("sorvik-onfoot-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::Open(dir.string());
    }
    ~BenchData() {
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }

private:
    std::filesystem::path dir;
};

GameObject* EnterCity(World& world) {
    GameLoading::SetDestinationMinimumTime(0.0f);
    SceneManager::LoadScene("City");
    for (int i = 0; i < 600; ++i) {
        world.Frame(kFrame);
        if (SceneManager::ActiveSceneName() == "City" && !GameLoading::IsScreenShown()) break;
    }
    return GameObject::FindWithTag("dambul");
}

void BM_OnFootCityFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    BenchData data;
    World world;
    content::RegisterAll();
    InputSystem::Ensure();
    NullBackend backend;
    backend.Open(BackendConfig{1280, 720, false, "bench"});
    world.AddSystem(&backend);
    GameObject* walker = EnterCity(world);
    if (!walker) {
        state.SkipWithError("no walker in the city");
        return;
    }
    // Settle: the groups round the start stream in before anything is measured.
    for (int i = 0; i < 300; ++i) world.Frame(kFrame);
    bench::FrameMeter meter;
    meter.traceAllocations = std::getenv("ONFOOT_BENCH_ALLOC_TRACE") != nullptr;
    InputFeed::KeyDown(KeyCode::W);
    long frame = 0;
    for (auto _ : state) {
        // Walk on, bearing right for a second in every five, round and round the square.
        if (frame % 300 == 240) InputFeed::KeyDown(KeyCode::D);
        if (frame % 300 == 0 && frame > 0) InputFeed::KeyUp(KeyCode::D);
        meter.Measure([&] { world.Frame(kFrame); });
        ++frame;
    }
    InputFeed::KeyUp(KeyCode::W);
    InputFeed::KeyUp(KeyCode::D);
    meter.Report(state);
    const Vector3 at = walker->transform()->Position();
    state.counters["walker_x"] = at.x;
    state.counters["walker_z"] = at.z;
    world.RemoveSystem(&backend);
}
BENCHMARK(BM_OnFootCityFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Seconds from the hub's first frame to the first frame the walker has moved 0.2 m with W held.
double HubToWalking(World& world, bool realTime) {
    SceneManager::LoadScene("Depi City");
    for (int i = 0; i < 100 && SceneManager::ActiveSceneName() != "Depi City"; ++i) world.Frame(kFrame);
    InputFeed::KeyDown(KeyCode::W);
    const auto t0 = Clock::now();
    auto last = t0;
    Ref<GameObject> walker;
    Vector3 from{0.0f};
    double walking = -1.0;
    for (int i = 0; i < 4000 && walking < 0.0; ++i) {
        const auto now = Clock::now();
        const float dt = realTime ? std::min(0.1f, std::chrono::duration<float>(now - last).count()) : kFrame;
        last = now;
        world.Frame(std::max(dt, 1e-4f));
        if (!walker && SceneManager::ActiveSceneName() == "City")
            if (GameObject* w = GameObject::FindWithTag("dambul")) {
                walker = w;
                from = w->transform()->Position();
            }
        if (GameObject* w = walker.Get()) {
            const Vector3 d = w->transform()->Position() - from;
            if (d.x * d.x + d.z * d.z > 0.04f) walking = std::chrono::duration<double>(Clock::now() - t0).count();
        }
    }
    InputFeed::KeyUp(KeyCode::W);
    return walking;
}

void BM_DepiCityToWalking(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    Log::SetLevel(LogLevel::Warning);
    BenchData data;
    World world;
    content::RegisterAll();
    InputSystem::Ensure();
    const std::unique_ptr<Backend> backend = bench::OpenBackend(state, world, windowed);
    if (!backend) return;
    std::vector<double> times;
    for (auto _ : state) {
        GameLoading::SetDestinationMinimumTime(0.0f);
        const double t = HubToWalking(world, windowed);
        if (t < 0.0) {
            state.SkipWithError("the walker never walked");
            break;
        }
        times.push_back(t);
        // Somewhere else between runs, so each starts from the hub afresh.
        SceneManager::LoadScene("DepiStart");
        for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    }
    GameLoading::SetDestinationMinimumTime(GameLoading::kDestinationMinimumTime);
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        double sum = 0;
        for (double t : times) sum += t;
        state.counters["walking_mean_s"] = sum / static_cast<double>(times.size());
        state.counters["walking_max_s"] = times.back();
    }
    world.RemoveSystem(backend.get());
    backend->Close();
}
BENCHMARK(BM_DepiCityToWalking)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
