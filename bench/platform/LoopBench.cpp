// Cost of the frame loop itself: frame hooks, resuming routines, and heap traffic per frame.
#include <benchmark/benchmark.h>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "bench/AllocationCounter.h"

namespace {
using namespace engine;

// Measures what a world frame costs with many Update hooks, with many waiting routines and with no
// objects added. Each benchmark builds its own World, runs untimed frames to get past start-up,
// then hands it to RunFrames, which times single frames and averages their heap allocations.
class Spinner final : public Component {
public:
    void Update() override { angle += Time::deltaTime; }
    float angle = 0.0f;
};

class Waiter final : public Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    // Never returns: each resume adds one tick and suspends again at the co_await, so the routine
    // lasts through the timed frames.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    long ticks = 0;
};

template <class T>
void Populate(World& world, int count) {
    for (int i = 0; i < count; ++i) GameObject::Create("obj")->AddComponent<T>();
    world.Frame(1.0f / 60.0f);  // run Start
    world.Frame(1.0f / 60.0f);
}

// Times steady frames and reports the heap allocations each one made.
void RunFrames(benchmark::State& state, World& world) {
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        // A running total for the process: 1500 before the frame and 1503 after it adds 3.
        const long before = bench::AllocationCount();
        world.Frame(1.0f / 60.0f);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_FrameHooks(benchmark::State& state) {
    World world;
    Populate<Spinner>(world, static_cast<int>(state.range(0)));
    RunFrames(state, world);
}
BENCHMARK(BM_FrameHooks)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesResuming(benchmark::State& state) {
    World world;
    Populate<Waiter>(world, static_cast<int>(state.range(0)));
    RunFrames(state, world);
}
BENCHMARK(BM_RoutinesResuming)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    World world;
    // Keeps first-frame work out of the timing, as Populate does for the other two.
    world.Frame(1.0f / 60.0f);
    RunFrames(state, world);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
