#pragma once
// Measures frames for the frame-budget benchmarks: the wall time and the thread's CPU time of each
// (on a shared machine the wall clock also counts what the scheduler gave to other processes),
// and what each takes from the heap. Report puts into the benchmark's counters the mean, 99th
// percentile and maximum of both times, the allocations per frame and the frames that allocate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FrameTimes.h"

namespace bench {

class FrameMeter {
public:
    bool traceAllocations = false;  // print the call stacks of the measured frames' allocations

    FrameMeter() {
        wall.reserve(1 << 16);
        cpu.reserve(1 << 16);
    }

    template <class Frame>
    void Measure(Frame&& frame) {
        TraceAllocations(traceAllocations);
        const long before = AllocationCount();
        const double c0 = CpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = CpuMs();
        const long made = AllocationCount() - before;
        TraceAllocations(false);
        allocations += made;
        allocating += made > 0 ? 1 : 0;
        ++frames;
        if (wall.size() < wall.capacity()) {
            wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            cpu.push_back(c1 - c0);
        }
    }

    void Report(benchmark::State& state) const {
        ReportTimes(state, wall, "");
        ReportTimes(state, cpu, "cpu_");
        const double n = static_cast<double>(std::max(1L, frames));
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
        state.counters["allocating_frames"] = static_cast<double>(allocating) / n;
        state.counters["allocating_frames_pct"] = 100.0 * static_cast<double>(allocating) / n;
    }

private:
    static double CpuMs() {
        timespec ts{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
    }

    std::vector<double> wall, cpu;
    long allocations = 0, allocating = 0, frames = 0;
};

}  // namespace bench
