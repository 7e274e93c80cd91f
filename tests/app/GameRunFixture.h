#pragma once
// What the tests that run the game's executable share: a fresh folder per test (removed after),
// the game started in it headless with its own data folder, and the JSON files it writes read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace apptest {

// "sorvik --headless --data-dir data ARGS" in `dir`; what it prints is added to `out`. The exit
// code, or -1 when it did not exit normally.
inline int RunGameIn(const std::filesystem::path& dir, const std::string& args, std::string& out) {
    const std::string cmd = "cd " + dir.string() + " && " + std::string(SORVIK_BINARY) +
                            " --headless --data-dir data " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

    std::filesystem::path dir;
};

}  // namespace apptest
