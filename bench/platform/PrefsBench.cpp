// What a preference write costs the frame that makes it: with the file free (a durable commit,
// synced) and while another process holds the file's write lock (kept in memory at once, written
// by the retry when the lock is gone; before, every such write waited 2 s for the lock).
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

std::filesystem::path BenchFolder(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_PrefsSetIntFileFree(benchmark::State& state) {
    const auto dir = BenchFolder("prefs-bench-free");
    engine::PlayerPrefs::Open(dir.string());
    int i = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("player_money", ++i);
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetIntFileFree)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetIntWhileAnotherProcessHoldsTheLock(benchmark::State& state) {
    const auto dir = BenchFolder("prefs-bench-locked");
    engine::PlayerPrefs::Open(dir.string());
    engine::PlayerPrefs::SetInt("player_money", 0);
    const engine::LogLevel level = engine::Log::Level();
    engine::Log::SetLevel(engine::LogLevel::Off);
    sqlite3* other = nullptr;
    sqlite3_open_v2((dir / std::string(engine::PlayerPrefs::kFileName)).c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int i = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("GDRP", ++i);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
    engine::PlayerPrefs::Close();
    engine::Log::DispatchQueued();
    engine::Log::SetLevel(level);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetIntWhileAnotherProcessHoldsTheLock)->Unit(benchmark::kMicrosecond);

}  // namespace
