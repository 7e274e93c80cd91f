// Building the navigation mesh of a 60 m x 60 m level with 16 rooms and furniture, sliced
// over frames as the game does it: the whole build's cost and the worst single frame.
#include <benchmark/benchmark.h>

#include "bench/platform/BenchLevel.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {
using namespace engine;

void BM_BuildLevelMeshOverFrames(benchmark::State& state) {
    Time::Reset();
    World world;
    GameObject* root = nullptr;
    NavMeshSurface* surface = bench_level::BuildLevel(root);
    surface->frameBudgetMs = 2.0f;
    auto& nav = world.Get<NavMeshWorld>();
    double longest = 0, total = 0;
    long frames = 0, builds = 0;
    for (auto _ : state) {
        nav.StartBuild(surface, {});
        while (nav.IsBuilding()) nav.StepBuild();
        const auto& st = nav.LastBuild();
        longest = std::max(longest, st.longestSliceMs);
        total += st.totalMs;
        frames += st.slices;
        ++builds;
        if (!nav.HasNavMesh()) state.SkipWithError("no mesh was built");
    }
    state.counters["build_total_ms"] = total / static_cast<double>(builds);
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(builds);
    state.counters["polygons"] = nav.LastBuild().polygons;
    state.counters["tiles"] = nav.LastBuild().tiles;
}
BENCHMARK(BM_BuildLevelMeshOverFrames)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
