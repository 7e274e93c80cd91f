// Cost of stepping running tweens: a frame with 300 per-frame and 30 per-physics-step tweens,
// and the heap traffic of such a frame (there should be none).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace {
using namespace engine;

// At 0.02 s a frame, a tween this long needs 50 million frames to end.
constexpr float kForever = 1.0e6f;  // no tween finishes while the benchmark runs

// Spreads 300 per-frame tweens evenly over six kinds, 50 of each, then adds 30 stepped with
// physics. The float tweens keep raw pointers into `values`, so the caller must not resize or drop
// the vector while they can still step.
void StartTweens(std::vector<float>& values, Transform* target) {
    // Sized before the first pointer is taken, since a later reallocation would leave the
    // callbacks writing to freed memory.
    values.assign(60, 0.0f);
    for (int i = 0; i < 300; ++i) {
        Transform* t = GameObject::Create("tweened")->transform();
        const float f = static_cast<float>(i);
        switch (i % 6) {
            case 0:
                Tween::DoMove(t, {f, 0, 1}, kForever).SetEasing(Ease::Type::SineOut);
                break;
            case 1:
                Tween::DoScale(t, 2.0f, kForever).SetEasing(Ease::Type::BackOut);
                break;
            case 2:
                Tween::DoLocalRotate(t, Quat::Euler(0, f, 0), kForever).SetEasing(Ease::Type::CubicOut);
                break;
            case 3:
                Tween::DoBezierFollow(t, target, 4.0f, -1.0f, kForever).SetEasing(Ease::Type::SineIn);
                break;
            case 4:
                Tween::DoMoveXZ(t, f, -f, kForever).SetEasing(Ease::Type::ElasticOut);
                break;
            default: {
                // Here i runs 5, 11, ... 299, so i / 6 gives slots 0 to 49 and the modulo by 60
                // never wraps.
                float* v = &values[static_cast<std::size_t>(i / 6) % values.size()];
                Tween::DoFloat(0, 1, kForever, [v](float x) { *v = x; }).SetEasing(Ease::Type::BounceOut);
            }
        }
    }
    // These write to slots 0 to 29, which per-frame tweens also write; the values themselves are
    // never checked.
    for (int i = 0; i < 30; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tween::DoFloat(0, 1, kForever, [v](float x) { *v = x; }).SetTweenType(TweenType::FixedUpdate);
    }
}

void BM_TweenFrame330(benchmark::State& state) {
    World world;
    std::vector<float> values;
    Transform* target = GameObject::Create("target")->transform();
    StartTweens(values, target);
    // 50 frames per second: exactly one physics step per frame.
    world.Frame(0.02f);
    world.Frame(0.02f);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        // Both readings sit tight around the frame, so allocations made elsewhere in the loop are
        // not counted.
        const long before = bench::AllocationCount();
        world.Frame(0.02f);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    benchmark::DoNotOptimize(values.data());
    // Comes to 330 while all the tweens still run; a lower figure means the timed frames carried
    // less work.
    state.counters["tweens"] = Tween::Instance().ActiveCount(TweenType::Update) +
                               Tween::Instance().ActiveCount(TweenType::FixedUpdate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_TweenFrame330)->Unit(benchmark::kMicrosecond);

// The same frame without tweens, to read the facility's own share.
void BM_TweenFrameBaseline(benchmark::State& state) {
    World world;
    // Matches the object count of the tween benchmark: 300 tweened objects and one target.
    for (int i = 0; i < 301; ++i) {
        GameObject::Create("tweened");
    }
    world.Frame(0.02f);
    for (auto _ : state) {
        world.Frame(0.02f);
    }
}
BENCHMARK(BM_TweenFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
