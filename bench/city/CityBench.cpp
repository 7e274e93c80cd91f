// The city's figures:
//   BM_CityStreetFrame    whole frames of "City" (night 0) and "City Night" (night 1) at 1280x720
//                         with the HUD, through the offscreen GL path on this machine's software
//                         rasteriser, while the view travels a loop of streets at 25 m/s through
//                         the town (fair 0) or round the fairground's rides (fair 1); the game's
//                         own update runs in every frame; after one loop to stream in and upload
//                         what the loop passes. LP_NUM_THREADS sets llvmpipe's worker count.
//   BM_CityStreamInFrame  game logic frames (no rendering) while a district streams in (the largest
//                         one, or the fairground), built from nothing (kept 0) or from the kept
//                         geometry (kept 1): the worst frame
//   BM_CityBuild          loading "City" headless: the scene's build and first frame
//   BM_CityWindowedPeakMemory  peak resident memory of a windowed city run that visits every district
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/GameRun.h"
#include "bench/platform/RenderBenchHud.h"
#include "city/ambience/CamInstant.h"
#include "content/Content.h"
#include "content/city/CityBase.h"
#include "content/city/CityLayout.h"
#include "content/city/StreamedGroup.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/StaticMesh.h"
#include "platform/render/UIRenderSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/UISystem.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// Up the Boulevard from the start, west to the sea front, down it, and back along Main Street:
// shops, the old town, the beach and the square, with districts streaming in and out. The second
// loop goes round the fairground with its sixteen rides.
const std::vector<Vector3> kTownLoop = {{1005, 20, 960}, {1005, 20, 1497}, {703, 20, 1497}, {703, 20, 1103}, {1000, 20, 1103}};
const std::vector<Vector3> kFairLoop = {{703, 20, 1897}, {1297, 20, 1897}, {1297, 20, 2297}, {703, 20, 2297}};
const std::vector<Vector3>* gLoop = &kTownLoop;
constexpr float kSpeed = 25.0f;

float LoopLength() {
    float total = 0;
    const auto& loop = *gLoop;
    for (std::size_t i = 0; i < loop.size(); ++i) total += Vec3::Distance(loop[i], loop[(i + 1) % loop.size()]);
    return total;
}

// The point `d` metres along the loop, and the way it heads there.
Vector3 Along(float d, float& yaw) {
    const auto& loop = *gLoop;
    const std::size_t n = loop.size();
    d = std::fmod(d, LoopLength());
    for (std::size_t i = 0;; i = (i + 1) % n) {
        const Vector3 a = loop[i], b = loop[(i + 1) % n];
        const float len = Vec3::Distance(a, b);
        if (d <= len) {
            yaw = std::atan2(b.x - a.x, b.z - a.z) * Mathf::Rad2Deg;
            return a + (b - a) * (d / std::max(len, 1e-6f));
        }
        d -= len;
    }
}

// Puts the city's walker (and so its camera) at a point of the loop.
void Place(float walked) {
    float yaw = 0;
    const Vector3 at = Along(walked, yaw);
    if (GameObject* walker = GameObject::FindWithTag("dambul")) {
        walker->transform()->SetPosition(at);
        walker->transform()->SetEulerAngles({0, yaw, 0});
    }
    if (Camera* cam = Camera::main())
        if (auto* orbit = cam->GetComponent<OrbitCamera>()) orbit->Rotate(std::remainder(yaw - orbit->yaw, 360.0f), 0.0f);
}

void Fresh() {
    SceneRegistry::Clear();
    Templates::Clear();
    Random::InitState(7);
    Log::SetLevel(LogLevel::Warning);
}

void BM_CityStreetFrame(benchmark::State& state) {
    Fresh();
    World world;
    content::RegisterAll();
    SdlBackend backend(SdlBackendOptions{true, false});
    if (!render_bench::OpenOffscreen(state, backend, world)) return;
    gLoop = state.range(1) == 1 ? &kFairLoop : &kTownLoop;
    SceneManager::LoadScene(state.range(0) == 1 ? "City Night" : "City");
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    const render_bench::SceneUiWithHud hud;
    const float step = kSpeed * kFrame;
    const int loopFrames = static_cast<int>(LoopLength() / step);
    float walked = 0;
    for (int i = 0; i < loopFrames; ++i) {
        walked += step;
        Place(walked);
        world.Frame(kFrame);
    }
    backend.Finish();
    std::vector<double> frames;
    double collect = 0, submit = 0;
    double triangles = 0, draws = 0, staticTris = 0, shadowTris = 0, hidden = 0;
    const double cpu0 = render_bench::ProcessCpuMs();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        walked += step;
        Place(walked);
        world.Frame(kFrame);
        backend.Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        collect += backend.LastCollectMs();
        submit += backend.LastSubmitMs();
        triangles += static_cast<double>(backend.LastTriangleCount());
        draws += static_cast<double>(backend.LastFrame().staticDraws.size());
        staticTris += static_cast<double>(backend.LastFrame().stats.staticTriangles);
        hidden += backend.LastFrame().stats.staticRangesHidden;
        for (const StaticMesh* m : backend.LastFrame().staticShadows) shadowTris += static_cast<double>(m->ShadowTriangles(backend.LastFrame().sunDirection).size() / 3);
    }
    const double cpuAll = render_bench::ProcessCpuMs() - cpu0;
    if (const char* dir = std::getenv("RENDER_BENCH_SHOTS"))
        backend.WriteScreenshot(std::string(dir) + "/city-street-" + std::to_string(state.range(0)) + "-" +
                                std::to_string(state.range(1)) + ".png");
    const double n = static_cast<double>(state.iterations());
    std::sort(frames.begin(), frames.end());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["p95_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
    state.counters["max_ms"] = frames.empty() ? 0.0 : frames.back();
    state.counters["all_threads_cpu_ms"] = cpuAll / n;
    state.counters["collect_ms"] = collect / n;
    state.counters["submit_ms"] = submit / n;
    state.counters["triangles"] = triangles / n;
    state.counters["static_draws"] = draws / n;
    state.counters["static_triangles"] = staticTris / n;
    state.counters["static_shadow_triangles"] = shadowTris / n;
    state.counters["static_ranges_hidden"] = hidden / n;
    state.counters["streamed"] = static_cast<double>(CamInstant::Streamed().size());
    world.Quit();
    world.RemoveSystem(&backend);
    backend.Close();
}
BENCHMARK(BM_CityStreetFrame)
    ->ArgNames({"night", "fair"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Iterations(2400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A district streamed in by moving the camera's probe into its zone from a place no zone of it
// reaches: the largest, "Double-Block-02" (group 0), or the fairground with its sixteen rides
// ("Carusel", 1); each frame's game logic is timed until it is complete.
void BM_CityStreamInFrame(benchmark::State& state) {
    Fresh();
    World world;
    content::RegisterAll();
    SceneManager::LoadScene("City");
    // Past the start: the pavements' walkable mesh is built once, over the first seconds.
    for (int i = 0; i < 120 || (i < 2400 && NavMeshWorld::Instance().IsBuilding()); ++i) world.Frame(kFrame);
    const auto& layout = content::city::CityLayout::Get();
    const auto* group = layout.FindGroup(state.range(1) == 1 ? "Carusel" : "Double-Block-02");
    if (state.range(0) == 0) content::city::StreamedGroup::ClearCache();
    double worst = 0, total = 0;
    int frames = 0, passes = 0;
    for (auto _ : state) {
        // Out of every zone of the north, then into the district's middle.
        gLoop = &kTownLoop;
        Place(0);
        for (int i = 0; i < 30; ++i) world.Frame(kFrame);
        if (state.range(0) == 0) content::city::StreamedGroup::ClearCache();
        GameObject* walker = GameObject::FindWithTag("dambul");
        const Vector2 c = group->area.Centre();
        walker->transform()->SetPosition({c.x, 20, c.y});
        Physics::SyncTransforms();
        bool complete = false;
        for (int i = 0; i < 600 && !complete; ++i) {
            const auto t0 = Clock::now();
            world.Frame(kFrame);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
            for (const auto* g : FindObjectsOfType<content::city::StreamedGroup>())
                if (g->group == group->trgNumber - 1 && g->Complete()) complete = true;
        }
        ++passes;
        if (!complete) {
            state.SkipWithError("the district never completed");
            return;
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = total / std::max(frames, 1);
    state.counters["frames_to_complete"] = static_cast<double>(frames) / std::max(passes, 1);
    state.counters["kept_geometry_mb"] = static_cast<double>(content::city::StreamedGroup::CachedBytes()) / 1048576.0;
    world.Quit();
}
BENCHMARK(BM_CityStreamInFrame)
    ->ArgNames({"kept", "group"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_CityBuild(benchmark::State& state) {
    Fresh();
    World world;
    content::RegisterAll();
    double first = 0;
    int n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SceneManager::LoadScene("City");
        world.Frame(kFrame);
        world.Frame(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (n++ == 0) first = ms;
        SceneManager::LoadScene("Sandbox");
        world.Frame(kFrame);
    }
    state.counters["first_load_ms"] = first;
    state.counters["base_geometry_mb"] = static_cast<double>(content::city::BaseGeometry().ByteSize()) / 1048576.0;
    world.Quit();
}
BENCHMARK(BM_CityBuild)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CityWindowedPeakMemory(benchmark::State& state) {
    const std::string dir = bench_run::TempDir("city-memory");
    // Every district in turn: its groups stream in while the others stream out.
    {
        std::ofstream script(dir + "/tour.txt");
        script << "wait 0.5\n";  // the scene registers its commands as it starts
        for (const auto& g : content::city::CityLayout::Get().groups) {
            const Vector2 c = g.area.Centre();
            script << "teleport " << c.x << " " << c.y << "\nwait 2.5\n";
        }
        script << "quit\n";
    }
    // With few rasteriser threads the frames queue up behind them unless the renderer waits.
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::string kept = before ? before : "";
    if (state.range(0) > 0) ::setenv("LP_NUM_THREADS", std::to_string(state.range(0)).c_str(), 1);
    bench_run::ReportPeakMemory(state, {"--scene", "City", "--seconds", "120", "--script", dir + "/tour.txt", "--data-dir",
                                        dir + "/data"});
    if (before) ::setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else ::unsetenv("LP_NUM_THREADS");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CityWindowedPeakMemory)
    ->ArgName("rasteriserThreads")
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
