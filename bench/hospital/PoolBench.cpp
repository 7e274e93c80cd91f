// Costs of the hospital's per-frame helpers: a pool request with some copies already in use (a
// request walks past them), a weighted request, and the money text format.
#include <benchmark/benchmark.h>

#include "hospital/core/money/CurrenciesHelper.h"
#include "hospital/core/pools/Pool.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace {
class Marker : public engine::Component {};

void RegisterTemplates() {
    engine::Templates::Clear();
    engine::Templates::Register("Note", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
    engine::Templates::Register("Look0", [](engine::GameObject&) {});
    engine::Templates::Register("Look1", [](engine::GameObject&) {});
    engine::Templates::Register("Look2", [](engine::GameObject&) {});
}

// Request one copy and give it back, with range(0) copies held the whole time.
void BM_PoolRequestWithCopiesInUse(benchmark::State& state) {
    engine::World world;
    RegisterTemplates();
    const int inUse = static_cast<int>(state.range(0));
    Tarvel::Pool pool(Tarvel::PoolSettings("Note", inUse + 1, true));
    for (int i = 0; i < inUse; ++i) {
        pool.GetPooledObject();
    }
    for (auto _ : state) {
        engine::GameObject* copy = pool.GetPooledObject();
        benchmark::DoNotOptimize(copy);
        copy->SetActive(false);
    }
    state.counters["copies"] = static_cast<double>(pool.PooledObjects().size());
}
BENCHMARK(BM_PoolRequestWithCopiesInUse)->Arg(0)->Arg(16)->Arg(256);

void BM_PoolWeightedRequest(benchmark::State& state) {
    engine::World world;
    RegisterTemplates();
    Tarvel::Pool pool(Tarvel::PoolSettings(
        "Looks", {{"Look0", 10, false}, {"Look1", 10, false}, {"Look2", 10, false}}, 1, true));
    for (auto _ : state) {
        engine::GameObject* copy = pool.GetPooledObject();
        benchmark::DoNotOptimize(copy);
        copy->SetActive(false);
    }
}
BENCHMARK(BM_PoolWeightedRequest);

void BM_CurrenciesFormat(benchmark::State& state) {
    double value = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tarvel::CurrenciesHelper::Format(value));
        value = value < 1e15 ? value * 1.7 : 1.0;
    }
}
BENCHMARK(BM_CurrenciesFormat);
}  // namespace
