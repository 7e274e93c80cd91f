// One 60 Hz step of a busy level: 300 trigger volumes, 50 walking agents (with kinematic
// capsules the triggers see) and 10 bouncing bodies. Physics and crowd are timed apart.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/platform/BenchLevel.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

// An agent whose path is still pending has not arrived. One that holds a path must also have
// slowed to a squared speed of 2, about 1.4 m/s, so it is not sent off again at full pace.
bool Arrived(const NavMeshAgent* a) {
    return !a->PathPending() && a->RemainingDistance() <= a->stoppingDistance &&
           (!a->HasPath() || Vec3::SqrMagnitude(a->Velocity()) <= 2.0f);
}

// Picks which time is reported as the iteration time; both parts run in either case.
enum class Part { Physics, Crowd };

void BusyStep(benchmark::State& state, Part part) {
    Time::Reset();
    Time::fixedDeltaTime = 1.0f / 60.0f;
    World world;
    bench_level::Scene s;
    s.surface = bench_level::BuildLevel(s.root);
    // The mesh is built before Populate, so triggers, balls and walkers do not exist yet and
    // cannot shape it.
    s.surface->BuildNavMesh();
    bench_level::Populate(s);
    auto& physics = world.Get<PhysicsWorld>();
    auto& nav = world.Get<NavMeshWorld>();
    bench_level::Rng rng{5};
    const float dt = 1.0f / 60.0f;
    long step = 0;
    // Runs one step by calling the two systems directly instead of world.Frame, so nothing else is
    // in the measured times. New destinations and kicks are given before the first clock reading,
    // which keeps those calls untimed.
    auto advance = [&](double& physicsMs, double& crowdMs) {
        for (auto* a : s.agents)
            if (Arrived(a)) a->SetDestination({-27.0f + 54.0f * rng.Next(), 0, -27.0f + 54.0f * rng.Next()});
        // Kicks the balls every 120 steps, or 2 s, starting with step 0: up to 2 m/s sideways on
        // each axis and 5 m/s up.
        if (step++ % 120 == 0)
            for (auto* b : s.bodies) b->AddForce({rng.Next() * 4 - 2, 5, rng.Next() * 4 - 2}, ForceMode::VelocityChange);
        const auto t0 = Clock::now();
        nav.StepCrowd(dt);
        const auto t1 = Clock::now();
        physics.OnPhysicsStep(dt);
        const auto t2 = Clock::now();
        crowdMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        physicsMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
    };
    // Let everyone get going first: paths planned, bodies in the air.
    for (int i = 0; i < 120; ++i) {
        double a, b;
        advance(a, b);
    }
    double sumPhysics = 0, sumCrowd = 0;
    long n = 0;
    for (auto _ : state) {
        double p = 0, c = 0;
        advance(p, c);
        // SetIterationTime takes seconds, so 0.5 ms is passed as 0.0005.
        state.SetIterationTime((part == Part::Physics ? p : c) / 1000.0);
        sumPhysics += p, sumCrowd += c, ++n;
    }
    state.counters["physics_ms"] = sumPhysics / static_cast<double>(n);
    state.counters["crowd_ms"] = sumCrowd / static_cast<double>(n);
    state.counters["touching_pairs"] = static_cast<double>(physics.TouchingPairCount());
    state.counters["agents_on_mesh"] = nav.AgentsOnMesh();
}

void BM_BusyLevelPhysicsStep(benchmark::State& state) { BusyStep(state, Part::Physics); }
void BM_BusyLevelCrowdStep(benchmark::State& state) { BusyStep(state, Part::Crowd); }
// The fixed count gives both benchmarks the same 3000 steps, 50 s of level time with 25 rounds of
// kicks.
BENCHMARK(BM_BusyLevelPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(BM_BusyLevelCrowdStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);
}  // namespace
