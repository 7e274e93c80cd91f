#pragma once
// What the run benchmarks share: a fresh temporary folder, and the game binary run as a child
// process (windowed runs on SDL's offscreen driver) with its wall time, exit code and peak
// resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench_run {

inline std::string TempDir(const char* what) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("sorvik-bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct ChildRun {
    int exitCode = -1;
    double seconds = 0;  // wall time until the child ended (or printed the awaited line)
    long maxRssKb = 0;
    std::string output;
};

// Runs the game with `args`; with `until`, the time is taken when a stdout line starts with it.
inline ChildRun RunGame(const std::vector<std::string>& args, const std::string& until = "") {
    ChildRun run;
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return run;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFd[1], 1);
        ::close(pipeFd[0]);
        ::close(pipeFd[1]);
        if (std::FILE* null = std::fopen("/dev/null", "w")) ::dup2(fileno(null), 2);
        // Windowed runs open a real window and GL context on the offscreen driver (EGL on llvmpipe).
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        static std::string binary = SORVIK_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFd[1]);
    std::FILE* out = ::fdopen(pipeFd[0], "r");
    char line[512];
    bool seen = until.empty();
    while (out && std::fgets(line, sizeof line, out)) {
        run.output += line;
        if (!seen && std::string(line).rfind(until, 0) == 0) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            seen = true;
        }
    }
    if (out) std::fclose(out);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (until.empty()) run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!seen) run.seconds = -1;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

// Runs the game with `args` once per iteration and reports the largest peak resident memory as
// "peak_rss_mb"; a run that fails skips the benchmark.
inline void ReportPeakMemory(benchmark::State& state, const std::vector<std::string>& args) {
    long peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunGame(args);
        if (run.exitCode != 0) {
            state.SkipWithError(("the game exited with " + std::to_string(run.exitCode)).c_str());
            return;
        }
        peak = std::max(peak, run.maxRssKb);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024.0;
}

}  // namespace bench_run
