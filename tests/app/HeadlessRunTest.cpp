// Runs the game headless as a separate process and checks what a run promises.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Result {
    // Stays -1 if the shell cannot be started, and becomes -1 if it ends by a signal, a value no
    // real exit status (0 to 255) can take.
    int code = -1;
    std::string out;
};

Result RunGame(const std::string& args) {
    // The process id alone names the folder, so calls in one process share the path. The removal
    // at the end gives the next call empty data again.
    const auto dir = std::filesystem::temp_directory_path() / ("sorvik-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string cmd = std::string(SORVIK_BINARY) + " --headless --data-dir " + dir.string() + " " + args +
                            " 2>&1";
    Result r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    // Waits for the game to end, so the folder is removed only after the last write to it.
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dir);
    return r;
}

std::string HashLine(const std::string& out) {
    const auto at = out.find("state-hash ");
    // Without a closing newline the inner find gives npos, and the huge count that results makes
    // substr take everything to the end.
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

}  // namespace

TEST(HeadlessRun, SameSeedSameStateDifferentSeedDifferentState) {
    const Result a = RunGame("--scene Sandbox --seed 7 --frames 900 --print-state-hash");
    const Result b = RunGame("--scene Sandbox --seed 7 --frames 900 --print-state-hash");
    const Result c = RunGame("--scene Sandbox --seed 8 --frames 900 --print-state-hash");
    ASSERT_EQ(a.code, 0) << a.out;
    // Two runs that printed no hash would compare equal as empty strings, so the line must be
    // there first.
    ASSERT_FALSE(HashLine(a.out).empty()) << a.out;
    EXPECT_EQ(HashLine(a.out), HashLine(b.out));
    EXPECT_NE(HashLine(a.out), HashLine(c.out));
}

TEST(HeadlessRun, StopsAfterSimulatedSecondsAndRefusesUnknownScenes) {
    const Result ok = RunGame("--scene Sandbox --seconds 2 --time-step 0.05");
    EXPECT_EQ(ok.code, 0) << ok.out;
    const Result bad = RunGame("--scene NoSuchScene --frames 1");
    EXPECT_NE(bad.code, 0);
    // A non-zero code could have another cause; the output must also name the scene that was
    // refused.
    EXPECT_NE(bad.out.find("NoSuchScene"), std::string::npos) << bad.out;
    const Result badOption = RunGame("--time-step 7");
    EXPECT_NE(badOption.code, 0);
}
