// The tour's figures, from its own report: the game binary plays the whole tour from a fresh data
// folder, headless (the fixed frame step, as fast as it goes) and windowed (1280x720 on SDL's
// offscreen driver, drawn by the software rasteriser with its default threads). Per stop: the time
// to interactive (the loading screen's minimum aside), game logic per frame (mean, 99th
// percentile), frames per second with the drawing finished, resident memory; over the tour: the
// peak resident memory and the largest growth between two visits of one scene (from the first and
// from the visit before).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/GameRun.h"

namespace {

void Tour(benchmark::State& state, bool windowed) {
    const std::string dir = bench_run::TempDir(windowed ? "tour-windowed" : "tour-headless");
    nlohmann::json report;
    for (auto _ : state) {
        std::filesystem::remove_all(dir + "/data");
        std::vector<std::string> args = {"--tour", "--tour-bot-seconds", "150", "--data-dir", dir + "/data",
                                         "--report", dir + "/report.json", "--log-level", "warning"};
        if (!windowed) args.insert(args.begin(), "--headless");
        const bench_run::ChildRun run = bench_run::RunGame(args);
        if (run.exitCode != 0) {
            state.SkipWithError(("the tour exited with " + std::to_string(run.exitCode) + ": " + run.output).c_str());
            return;
        }
        std::ifstream in(dir + "/report.json");
        report = nlohmann::json::parse(in, nullptr, false);
    }
    if (!report.is_object()) {
        state.SkipWithError("the tour wrote no report");
        return;
    }
    double worstTti = 0, worstLogicMean = 0, worstLogicP99 = 0, lowestFps = 1e9, worstGrowth = -1e9,
           worstStepGrowth = -1e9;
    for (const auto& s : report["stops"]) {
        const std::string name = s["name"];
        if (name == "quit") continue;
        worstTti = std::max(worstTti, s["timeToInteractive"].get<double>());
        worstLogicMean = std::max(worstLogicMean, s["logicMean"].get<double>());
        worstLogicP99 = std::max(worstLogicP99, s["logicP99"].get<double>());
        lowestFps = std::min(lowestFps, s["fps"].get<double>());
        state.counters[name + "_tti_s"] = s["timeToInteractive"].get<double>();
        state.counters[name + "_logic_mean_ms"] = 1000.0 * s["logicMean"].get<double>();
        state.counters[name + "_logic_p99_ms"] = 1000.0 * s["logicP99"].get<double>();
        if (windowed) state.counters[name + "_fps"] = s["fps"].get<double>();
        state.counters[name + "_rss_mb"] = s["memoryMb"].get<double>();
    }
    for (const auto& r : report["revisits"]) {
        worstGrowth = std::max(worstGrowth, r["growthPercent"].get<double>());
        if (r.contains("growthFromPreviousPercent"))
            worstStepGrowth = std::max(worstStepGrowth, r["growthFromPreviousPercent"].get<double>());
    }
    state.counters["worst_tti_s"] = worstTti;
    state.counters["worst_logic_mean_ms"] = 1000.0 * worstLogicMean;
    state.counters["worst_logic_p99_ms"] = 1000.0 * worstLogicP99;
    if (windowed) state.counters["lowest_fps"] = lowestFps;
    state.counters["peak_rss_mb"] = report["peakMemoryMb"].get<double>();
    state.counters["worst_revisit_growth_pct"] = worstGrowth;
    state.counters["worst_growth_from_previous_pct"] = worstStepGrowth;
}

void BM_TourHeadless(benchmark::State& state) { Tour(state, false); }
void BM_TourWindowed(benchmark::State& state) { Tour(state, true); }

BENCHMARK(BM_TourHeadless)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TourWindowed)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
