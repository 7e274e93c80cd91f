// Cost of animated characters: animators stepping their state graphs and procedural rigs posing
// their parts each frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/scene/World.h"

namespace {
using namespace engine;

// Times whole world frames over a crowd of rigged walkers and reports the heap allocations per
// frame. All walkers share one controller, whose Bool parameter moves them from Idle to Run, while
// speed, second-layer weight and rig kind vary with the index. Set-up and two frames run before
// the timed loop.
void BM_WalkingRigs(benchmark::State& state) {
    World world;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Run", AnimatorControllerParameterType::Bool);
    c->AddParameter("Movement Multiplier", AnimatorControllerParameterType::Float);
    c->AddLayer("Base Layer");
    c->AddState(0, "Idle", 2.0f, true);
    const int run = c->AddState(0, "Run", 1.0f, true, RigMotion::Locomotion);
    c->AddEvent(0, run, 0.25f, "LeftStep");
    c->AddEvent(0, run, 0.75f, "RightStep");
    c->AddTransition(0, "Idle", "Run", {AnimatorController::If("Run")});
    c->AddLayer("Hands", 0.0f);
    c->AddState(1, "Hold", 1.0f, true);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("walker");
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(c);
        animator->SetBool("Run", true);
        animator->SetFloat("Movement Multiplier", 0.5f + 0.5f * static_cast<float>(i % 2));
        // Walkers 0, 1 and 2 get weights 0, 0.5 and 1, and then the cycle repeats, so the layer is
        // measured off, partial and full.
        animator->SetLayerWeight(1, static_cast<float>(i % 3) * 0.5f);
        go->AddComponent<ProceduralRig>()->Build(i % 4 == 0 ? RigKind::Cat : RigKind::Person);
    }
    world.Frame(0.02f);
    world.Frame(0.02f);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        // The count covers the whole process so far, so the difference across the call belongs to
        // this one frame.
        const long before = bench::AllocationCount();
        world.Frame(0.02f);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_WalkingRigs)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
