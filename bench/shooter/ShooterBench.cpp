// The shooting levels' budgets, each with the bot playing (it shoots through the same input a
// person gives, so every segment plays out as it does for a player who wins):
//   BM_ShooterSegmentFrame     game logic and physics of one frame (no rendering) in the action
//                              segments of a level: mean, 99th percentile and worst of the thread's CPU
//                              time per frame, over every segment frame and in the busiest segment
//   BM_ShooterWindowedLevel    whole frames of a level at 1280x720 through the offscreen GL path on
//                              this machine's software rasteriser: frames per second and 95th percentile
//   BM_ShooterBotHeadlessSpeed the game binary's bot through every shipped level headless: simulated
//                              seconds of level play per wall-clock second
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "content/Content.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/backends/NullBackend.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "shooter/autoplay/ShooterBot.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ExplosionBarrel.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/ActionTrigger.h"
#include "shooter/player/PlayerController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
const char* const kLevels[] = {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Test All Features"};

double ThreadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

std::string TempDir(const char* what) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("sorvik-shooter-bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// A fresh data folder, preferences and content for one world.
class Session {
public:
    explicit Session(const char* what) : dir(TempDir(what)) {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Application::SetPersistentDataPath(dir);
        engine::AppSettings::Reload();
        engine::PlayerPrefs::Open(dir);
        engine::Random::InitState(1);
        engine::Time::Reset();
        engine::Input::Reset();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        content::RegisterAll();
    }
    ~Session() {
        engine::PlayerPrefs::Close();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

bool Over() {
    const GameManager* game = GameManager::Instance.Get();
    return game && (game->gameState == GameManager::GameState::Finish ||
                    game->gameState == GameManager::GameState::GameOver);
}

// How many targets the segment running now holds still standing.
int LiveTargets() {
    int n = 0;
    for (const EnemyController* e : engine::FindObjectsOfType<EnemyController>()) n += !e->isDead;
    for (const Hostage* h : engine::FindObjectsOfType<Hostage>()) n += !h->isDead;
    n += static_cast<int>(engine::FindObjectsOfType<ExplosionBarrel>().size());
    return n;
}

void BM_ShooterSegmentFrame(benchmark::State& state) {
    const char* scene = kLevels[state.range(0)];
    std::vector<double> all, busiest;
    int segments = 0;
    bool won = true;
    for (auto _ : state) {
        Session session("segment");
        engine::World world;
        engine::NullBackend backend;
        backend.Open({});
        world.AddSystem(&backend);
        world.Get<ShooterBot>().quitWhenDone = false;
        engine::SceneManager::LoadScene(scene);
        // Each segment's frames, keyed by the trigger that started it.
        std::map<const void*, std::vector<double>> bySegment;
        std::map<const void*, int> targets;
        for (int i = 0; i < 60 * 200 && !Over(); ++i) {
            const double c0 = ThreadCpuMs();
            world.Frame(kFrame);
            const double ms = ThreadCpuMs() - c0;
            GameManager* game = GameManager::Instance.Get();
            const PlayerController* player = game ? game->Player() : nullptr;
            const ActionTrigger* trigger = player ? player->currentTrigger.Get() : nullptr;
            if (trigger && engine::Time::timeScale < 1.0f) {
                bySegment[trigger].push_back(ms);
                targets[trigger] = std::max(targets[trigger], LiveTargets());
                all.push_back(ms);
            }
        }
        won = won && GameManager::Instance && GameManager::Instance->gameState == GameManager::GameState::Finish;
        // The busiest: the segment whose frames cost the most on average.
        double worst = -1;
        for (auto& [key, frames] : bySegment) {
            double sum = 0;
            for (double x : frames) sum += x;
            if (sum / static_cast<double>(frames.size()) > worst) {
                worst = sum / static_cast<double>(frames.size());
                busiest = frames;
            }
        }
        segments = static_cast<int>(bySegment.size());
        world.Quit();
        world.RemoveSystem(&backend);
        backend.Close();
    }
    bench::ReportTimes(state, all, "segment_cpu_");
    bench::ReportTimes(state, busiest, "busiest_cpu_");
    state.counters["segments"] = segments;
    state.counters["segment_frames"] = static_cast<double>(all.size());
    state.counters["won"] = won ? 1 : 0;
    state.SetLabel(scene);
}
BENCHMARK(BM_ShooterSegmentFrame)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShooterWindowedLevel(benchmark::State& state) {
    const char* scene = kLevels[state.range(0)];
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Session session("windowed");
    engine::World world;
    engine::SdlBackend backend(engine::SdlBackendOptions{true, false});
    if (!backend.Open(engine::BackendConfig{1280, 720, false, "bench"})) {
        state.SkipWithError(("no offscreen GL: " + backend.LastError()).c_str());
        return;
    }
    world.AddSystem(&backend);
    world.Get<ShooterBot>().quitWhenDone = false;
    engine::SceneManager::LoadScene(scene);
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    backend.Finish();
    std::vector<double> frames;
    int slow = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        world.Frame(kFrame);
        backend.Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        slow += engine::Time::timeScale < 1.0f;
    }
    if (const char* dir = std::getenv("SHOOTER_BENCH_SHOTS")) {
        backend.WriteScreenshot(std::string(dir) + "/shooter-bench-" + std::to_string(state.range(0)) + ".png");
    }
    std::sort(frames.begin(), frames.end());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["p95_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
    state.counters["segment_frames_pct"] = 100.0 * slow / std::max<double>(1.0, static_cast<double>(frames.size()));
    state.counters["triangles"] = static_cast<double>(backend.LastTriangleCount());
    state.counters["batches"] = backend.LastFrame().stats.batches;
    state.SetLabel(scene);
    world.Quit();
    world.RemoveSystem(&backend);
    backend.Close();
}
// The first 30 s of play: the run to the first segments, their slow motion, the shots and blasts.
BENCHMARK(BM_ShooterWindowedLevel)->Arg(4)->Arg(5)->Iterations(1800)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game binary: its wall time and the level time its report records.
double RunBot(const std::string& scene, const std::string& dir, double& levelSeconds) {
    const std::string report = dir + "/report.json";
    std::filesystem::remove_all(dir + "/data");
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(SORVIK_BINARY) +
                            "' --headless --autoplay --scene '" + scene + "' --data-dir '" + dir +
                            "/data' --report '" + report + "' > /dev/null 2>&1";
    const auto t0 = Clock::now();
    const int status = std::system(cmd.c_str());
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (status != 0) return -1;
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find("\"time\":");
    levelSeconds = at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + 7);
    return wall;
}

void BM_ShooterBotHeadlessSpeed(benchmark::State& state) {
    const std::string dir = TempDir("bot");
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        for (const char* scene : kLevels) {
            double level = 0;
            const double w = RunBot(scene, dir, level);
            if (w < 0) {
                state.SkipWithError((std::string("the bot's run of ") + scene + " failed").c_str());
                return;
            }
            simulated += level;
            wall += w;
        }
    }
    // Only the levels' own play counts, not the start screen or the result panel the run also shows.
    state.counters["simulated_s_per_wall_s"] = simulated / wall;
    state.counters["simulated_s"] = simulated;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShooterBotHeadlessSpeed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
