#pragma once
// What the tests that run the game's executable share: a fresh folder per test (removed after),
// the game started in it headless with its own data folder, and the JSON files it writes read back.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace apptest {

// "sorvik --headless --data-dir data ARGS" in `dir`; what it prints is added to `out`. The exit
// code, or -1 when it did not exit normally.
// A shell command; what it prints is added to `out`. The exit code, or -1 when it did not exit
// normally.
inline int RunCommand(const std::string& cmd, std::string& out) {
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunGameIn(const std::filesystem::path& dir, const std::string& args, std::string& out) {
    return RunCommand("cd " + dir.string() + " && " + std::string(SORVIK_BINARY) + " --headless --data-dir data " +
                          args + " 2>&1",
                      out);
}

// "sorvik --headless --data-dir data ARGS" started in `dir` in the background, its output going to
// `dir`/`log`; the process id, or -1.
inline pid_t StartGameIn(const std::filesystem::path& dir, const std::string& args, const std::string& log = "game.out") {
    const std::string cmd = "cd " + dir.string() + " && exec " + std::string(SORVIK_BINARY) +
                            " --headless --data-dir data " + args + " > " + log + " 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Polls every 20 ms for up to `seconds` of real time.
inline bool Eventually(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Waits for a process started by StartGameIn; its wait status, or nothing when it had to be
// killed after `seconds`.
inline std::optional<int> WaitForGame(pid_t pid, double seconds) {
    int status = 0;
    if (Eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, seconds)) return status;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A JSON file a run wrote; discarded when it is missing or broken.
inline nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

class GameRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sorvik-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int RunGame(const std::string& args, std::string& out) const { return RunGameIn(dir, args, out); }
    // The script written into the folder; its path, for --script.
    std::string WriteScript(const std::string& text) const {
        const auto file = dir / "scenario.txt";
        std::ofstream(file) << text;
        return file.string();
    }
    nlohmann::json State(const char* name) const { return ReadJsonFile(dir / name); }
    // The events of one kind in the folder's trace.jsonl (a run with --trace trace.jsonl).
    std::vector<nlohmann::json> Trace(const std::string& kind) const {
        std::vector<nlohmann::json> events;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j["event"] == kind) events.push_back(j);
        }
        return events;
    }

    std::filesystem::path dir;
};

}  // namespace apptest
