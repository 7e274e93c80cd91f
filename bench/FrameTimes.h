#pragma once
// Frame times as benchmark counters, shared by the suites that keep a list of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The mean, 99th percentile and maximum of frame times in milliseconds, as counters named
// prefix + "mean_ms", "p99_ms" and "max_ms".
inline void ReportTimes(benchmark::State& state, std::vector<double> v, const std::string& prefix) {
    if (v.empty()) return;
    double sum = 0;
    for (double x : v) sum += x;
    std::sort(v.begin(), v.end());
    state.counters[prefix + "mean_ms"] = sum / static_cast<double>(v.size());
    state.counters[prefix + "p99_ms"] = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    state.counters[prefix + "max_ms"] = v.back();
}

}  // namespace bench
