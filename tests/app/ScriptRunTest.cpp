// Plays scenario scripts through the headless executable: no display, no audio device.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Result {
    int code = -1;
    std::string out;
};

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sorvik-script-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    Result Play(const std::string& script, const std::string& args = "--scene Sandbox --seconds 30") {
        const auto file = dir / "scenario.txt";
        std::ofstream(file) << script;
        const std::string cmd = std::string(SORVIK_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " --script " + file.string() + " " + args + " 2>&1";
        Result r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) {
            return r;
        }
        std::array<char, 4096> buf{};
        while (std::fgets(buf.data(), buf.size(), p)) {
            r.out += buf.data();
        }
        const int status = ::pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::filesystem::path dir;
};

TEST_F(ScriptRun, AScriptPlaysToItsQuitHeadless) {
    const Result r =
        Play("# a short visit\nwait 0.5\nkey Space for 0.2\nmove 0.5 -1 for 0.3\ntimescale 2\nwait 1\nquit\n",
             "--scene Sandbox --seconds 30 --print-state-hash");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("state-hash "), std::string::npos) << r.out;
}

TEST_F(ScriptRun, BadScriptsAndStepsThatCannotBeDoneEndTheRunNamingTheLine) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nfly 3\n", 2, "scenario.txt:2: unknown step \"fly\""},
        {"wait 0.2\ntap StartButton\n", 3,
         "scenario.txt:2: tap StartButton: no active UI element named \"StartButton\""},
        {"give Money 100\n", 3, "scenario.txt:1: give Money 100: no debug command \"give\""},
        {"screenshot shot.png\n", 3,
         "scenario.txt:1: screenshot shot.png: the headless backend draws nothing"},
    };
    for (const auto& c : cases) {
        const Result r = Play(c.script);
        EXPECT_EQ(r.code, c.code) << c.script << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    const Result missing = Play("", "--scene Sandbox --frames 1 --script /nonexistent/file.txt");
    EXPECT_NE(missing.code, 0);
}

// Every scene has a state: a scene that adds no keys of its own still has the ones all share.
TEST_F(ScriptRun, EveryScenesStateHasTheSharedKeys) {
    const auto file = dir / "state.json";
    const Result r = Play("wait 0.5\nstate " + file.string() + "\nquit\n");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* key : {"\"scene\":\"Sandbox\"", "\"time\":", "\"timeScale\":", "\"targetFrameRate\":",
                            "\"resolution\":", "\"returnPoint\":", "\"wallet\":0"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
}

}  // namespace
