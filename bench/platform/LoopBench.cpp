// Cost of the frame loop itself: frame hooks, resuming routines, and heap traffic per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "bench/platform/AllocationCounter.h"

namespace {
// Atomic because allocations may come from more than one thread.
std::atomic<long> gAllocations{0};
}  // namespace

long bench::AllocationCount() { return gAllocations.load(); }

// Counts every heap allocation of the process, to show that a steady frame makes none.
void* operator new(std::size_t n) {
    // Relaxed order is enough, as the count guards no other data.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failed allocation, so zero bytes
    // becomes one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above came from malloc, so both delete forms must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace engine;

class Spinner final : public Component {
public:
    void Update() override { angle += Time::deltaTime; }
    float angle = 0.0f;
};

class Waiter final : public Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    // The routine never finishes, so it is started once and each later frame pays only for a
    // resume.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    long ticks = 0;
};

// Leaves the world in a steady state before timing. The second frame takes what Start left for
// later, such as a Waiter's first resume.
template <class T>
void Populate(World& world, int count) {
    for (int i = 0; i < count; ++i) GameObject::Create("obj")->AddComponent<T>();
    world.Frame(1.0f / 60.0f);  // run Start
    world.Frame(1.0f / 60.0f);
}

// Times steady frames and reports the heap allocations each one made.
void RunFrames(benchmark::State& state, World& world) {
    // These totals cover only the timed frames, so what Populate allocated is not in them.
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        world.Frame(1.0f / 60.0f);
        allocations += gAllocations.load() - before;
        ++frames;
    }
    // An average, so one allocation every four frames shows as 0.25.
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

// The baseline: what a frame costs with no objects, to set against the two cases above.
void BM_EmptyFrame(benchmark::State& state) {
    World world;
    world.Frame(1.0f / 60.0f);
    RunFrames(state, world);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
