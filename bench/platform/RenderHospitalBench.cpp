// Whole frames of the real hospital ("Hospital" with its first level, as the game's content builds
// them today) at 1280x720 with the HUD, while the view walks a loop through the rooms, through
// the offscreen GL path on this machine's software rasteriser. The game's own update runs in
// every frame, as it does when playing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/hospital/Orderly.h"
#include "bench/platform/RenderBenchHud.h"
#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshController.h"
#include "platform/render/Camera.h"
#include "platform/render/UIRenderSource.h"
#include "platform/save/SaveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/UISystem.h"

namespace {
using namespace engine;

// Where the player walks, on the floor of the first level: out of the reception into ward A,
// through the pharmacy hall to the surgery, back across the hall, through ward B and home.
const Vector3 kWalk[] = {{0, 0, -3.5f}, {0, 0, 0},   {12, 0, 0},   {12, 0, 10},  {0, 0, 10},  {0, 0, 21},
                         {0, 0, 10},    {-12, 0, 10}, {-12, 0, 0}, {0, 0, 0}};
constexpr int kFramesPerLoop = 480;  // one loop in 8 s at 60 frames per second

// The point `d` metres along the closed walk.
Vector3 Along(float d) {
    constexpr int n = sizeof kWalk / sizeof kWalk[0];
    for (;;) {
        for (int i = 0; i < n; ++i) {
            const Vector3 a = kWalk[i], b = kWalk[(i + 1) % n];
            const float len = Vec3::Distance(a, b);
            if (d <= len) return a + (b - a) * (d / std::max(len, 1e-6f));
            d -= len;
        }
    }
}

float WalkLength() {
    constexpr int n = sizeof kWalk / sizeof kWalk[0];
    float total = 0;
    for (int i = 0; i < n; ++i) total += Vec3::Distance(kWalk[i], kWalk[(i + 1) % n]);
    return total;
}

// What the view walks through: rooms open, patients waiting and on tables, nurses at work.
void Describe(benchmark::State& state) {
    int opened = 0, waiting = 0, onTables = 0, nurses = 0;
    for (const auto& ref : Tarvel::LevelSystem::LevelController::CurrentLevel()->Zones()) {
        Tarvel::Zone* zone = ref.Get();
        if (!zone) continue;
        opened += zone->IsOpened() ? 1 : 0;
        waiting += zone->WaitingAnimalsAmount();
        onTables += zone->TableAnimalsAmount();
        nurses += zone->ActiveNursesAmount();
    }
    state.counters["zones_open"] = opened;
    state.counters["animals_waiting"] = waiting;
    state.counters["animals_on_tables"] = onTables;
    state.counters["nurses"] = nurses;
}

// Arg 0: the hospital as a new game starts it; 1: every zone bought, so all rooms run; 2: the
// hospital at its busiest (every table area and table bought, nurses hired, patients waiting).
void BM_RenderHospitalWalk(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SceneRegistry::Clear();
    Templates::Clear();
    // A fresh save folder of its own, so the run starts as a new game and touches nothing else.
    char folder[] = "/tmp/render-bench-hospital-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SaveController::Shutdown();
    SaveSettings saveSettings;
    saveSettings.folder = folder;
    SaveController::Configure(saveSettings);
    struct Cleanup {
        const char* folder;
        ~Cleanup() {
            SaveController::WaitForWrites();
            SaveController::Shutdown();
            SaveController::Configure({});
            std::filesystem::remove_all(folder);
            SceneRegistry::Clear();
            Templates::Clear();
        }
    } cleanup{folder};
    Random::InitState(7);
    {
        World world;
        content::RegisterAll();
        SdlBackend backend(SdlBackendOptions{true, false});
        if (!render_bench::OpenOffscreen(state, backend, world)) return;
        // Past the first visit (whose guide keeps rooms and tables locked) when every room is bought.
        if (state.range(0) != 0) Tarvel::TutorialController::OverrideNextStart(Tarvel::TutorialStage::Done);
        SceneManager::LoadScene(content::kHospitalScene);
        for (int i = 0; i < 600 && !NavMeshController::IsNavMeshCalculated(); ++i) world.Frame(1.0f / 60.0f);
        Tarvel::LevelSystem::Level* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
        if (!level || !NavMeshController::IsNavMeshCalculated()) {
            state.SkipWithError("the hospital's level did not load");
            world.RemoveSystem(&backend);
            return;
        }
        if (state.range(0) == 1)
            for (const auto& zone : level->Zones())
                if (zone && !zone->IsOpened()) zone->OnPurchaseCompleted();
        // At the busiest, every table keeps a patient (laid there between the timed frames).
        bench::Orderly orderly;
        const bool busiest = state.range(0) == 2;
        if (busiest) {
            // Minutes of game time: not drawn, which would take far longer and changes nothing.
            world.RemoveSystem(&backend);
            bench::MakeBusiest(world, orderly, 1.0f / 60.0f);
            world.AddSystem(&backend);
        }
        // Opening animations, spawners and the first visitors.
        for (int i = 0; i < 240; ++i) {
            world.Frame(1.0f / 60.0f);
            if (busiest) orderly.FillTables();
        }

        // The scene's own UI (world-space signs and price tags, and whatever HUD the hospital
        // has) with a full HUD over it.
        const render_bench::SceneUiWithHud hud;
        world.Frame(1.0f / 60.0f);
        backend.Finish();

        Camera* camera = Camera::main();
        const Vector3 offset = camera->transform()->Position() - kWalk[0];
        const float step = WalkLength() / static_cast<float>(kFramesPerLoop);
        std::vector<double> frames;
        double collect = 0, submit = 0, merge = 0;
        float walked = 0;
        const double cpu0 = render_bench::ProcessCpuMs();
        for (auto _ : state) {
            if (busiest) orderly.FillTables();
            const auto t0 = std::chrono::steady_clock::now();
            walked += step;
            const Vector3 at = Along(walked);
            // The player is carried along, so that a camera following it moves the same way.
            if (GameObject* player = GameObject::FindWithTag("Player")) player->transform()->SetPosition(at);
            if (Camera* cam = Camera::main()) cam->transform()->SetPosition(at + offset);
            world.Frame(1.0f / 60.0f);
            backend.Finish();
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            collect += backend.LastCollectMs();
            submit += backend.LastSubmitMs();
            merge += backend.LastMergeMs();
        }
        const double cpuAll = render_bench::ProcessCpuMs() - cpu0;
        if (const char* dir = std::getenv("RENDER_BENCH_SHOTS"))
            backend.WriteScreenshot(std::string(dir) + "/render-bench-hospital-" + std::to_string(state.range(0)) + ".png");
        const double n = static_cast<double>(state.iterations());
        std::sort(frames.begin(), frames.end());
        state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
        state.counters["p95_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
        state.counters["all_threads_cpu_ms"] = cpuAll / n;
        state.counters["collect_ms"] = collect / n;
        state.counters["submit_ms"] = submit / n;
        state.counters["merge_ms"] = merge / n;
        state.counters["instances"] = backend.LastFrame().stats.instances;
        state.counters["batches"] = backend.LastFrame().stats.batches;
        state.counters["triangles"] = static_cast<double>(backend.LastTriangleCount());
        state.counters["renderers"] = backend.LastFrame().stats.renderersSeen;
        state.counters["sprites"] = backend.LastFrame().stats.sprites;
        Describe(state);
        world.Quit();
        world.RemoveSystem(&backend);
        backend.Close();
    }
}
BENCHMARK(BM_RenderHospitalWalk)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kFramesPerLoop)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
