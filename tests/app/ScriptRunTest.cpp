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

// Starts the built game as a child process and judges it from outside, by its exit code and the
// text it prints. The fixture gives a test its own temporary folder, and Play writes the script
// there, runs the command through a shell and gathers both output streams into a Result. The tests
// expect code 0 for a clean run, 2 for a file that cannot be read as steps and 3 for a step that
// could not be carried out. The test of unusual files builds its own command, because there the
// path itself is under test.
struct Result {
    // Stays -1 when there is no exit code to report, so a child that never started cannot pass for
    // a clean run.
    int code = -1;
    std::string out;
};

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs that run at the same time out of
        // each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("sorvik-script-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The caller's args replace the default scene and time limit as a whole, so a caller that
    // passes its own must name both again if it needs them.
    Result Play(const std::string& script, const std::string& args = "--scene Sandbox --seconds 30") {
        const auto file = dir / "scenario.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game opens it.
        std::ofstream(file) << script;
        const std::string cmd = std::string(SORVIK_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " --script " + file.string() + " " + args + " 2>&1";
        Result r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) {
            return r;
        }
        std::array<char, 4096> buf{};
        // Reads until the child closes its output. A line over 4095 characters arrives in pieces,
        // which the appending joins again.
        while (std::fgets(buf.data(), buf.size(), p)) {
            r.out += buf.data();
        }
        // pclose waits for the child and returns a wait status, not the exit code, so the code has
        // to be unpacked from it.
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
    // The second and third cases are well-formed steps that fail when played, hence 3 where the
    // unknown word gives 2. Sandbox has no "give" command; the Hospital scene used further down
    // does.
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
    // Play puts args after its own --script, so this command carries the option twice, the second
    // time with a path that does not exist.
    const Result missing = Play("", "--scene Sandbox --frames 1 --script /nonexistent/file.txt");
    EXPECT_NE(missing.code, 0);
}

// Every scene has a state: a scene that adds no keys of its own still has the ones all share.
TEST_F(ScriptRun, EveryScenesStateHasTheSharedKeys) {
    // An absolute path, so the game and the test mean the same file whatever folder the game runs
    // in.
    const auto file = dir / "state.json";
    const Result r = Play("wait 0.5\nstate " + file.string() + "\nquit\n");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The keys are sought in the raw text, so they match only while the state is written without
    // spaces after the colons.
    for (const char* key : {"\"scene\":\"Sandbox\"", "\"time\":", "\"timeScale\":", "\"targetFrameRate\":",
                            "\"resolution\":", "\"returnPoint\":", "\"wallet\":0"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
}

// A script is a person's short list of steps. A file that is not one (a folder, an empty file, a
// device that never ends, a huge file, one enormous line) is refused at once with a message that
// quotes at most a short excerpt, so that no file's contents are echoed.
TEST_F(ScriptRun, WhatIsNotAScriptIsRefusedAndMessagesQuoteOnlyAnExcerpt) {
    std::filesystem::create_directories(dir / "folder");
    std::ofstream(dir / "empty.txt").flush();
    std::ofstream(dir / "comments.txt") << "# nothing but a comment\n\n";
    // 2u << 20 is 2,097,152 bytes, or 2048 KB: twice the limit the message names.
    std::ofstream(dir / "huge.txt") << std::string(2u << 20, 'w');
    // The long line has 5004 characters and stands second, so the message must also carry the
    // right line number.
    std::ofstream(dir / "long.txt") << "wait 0.1\ntap " << std::string(5000, 'x') << "\n";
    // At 904 characters this line stays under the limit of 1000, so it is refused for its unknown
    // word and not for its length.
    std::ofstream(dir / "wordy.txt") << "fly " << std::string(900, 'y') << "\n";
    // The name holds a raw escape byte, which a terminal would obey. The expected message spells
    // it out as the four characters \x1b instead.
    std::ofstream(dir / "forged.txt") << "tap Start\x1b[2J\n";
    const struct { std::string script; int code; const char* message; } cases[] = {
        {(dir / "folder").string(), 2, "is a folder, not a file of steps"},
        {(dir / "empty.txt").string(), 2, "has no steps (the file is empty)"},
        {(dir / "comments.txt").string(), 2, "has no steps"},
        {"/dev/zero", 2, "is larger than 1024 KB"},
        {(dir / "huge.txt").string(), 2, "is larger than 1024 KB"},
        {(dir / "long.txt").string(), 2, "long.txt:2: the line is longer than 1000 characters: \"tap xxxxx"},
        {(dir / "wordy.txt").string(), 2, "wordy.txt:1: unknown step \"fly\" in \"fly yyyy"},
        {(dir / "forged.txt").string(), 3, "tap Start\\x1b[2J: no active UI element named \"Start\\x1b[2J\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string cmd = std::string(SORVIK_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " --scene Sandbox --seconds 5 --script " + c.script + " 2>&1";
        Result r;
        FILE* p = ::popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::array<char, 4096> buf{};
        while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
        const int status = ::pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Cut to 2000 characters so that a failure does not flood the test log with an echoed
        // file.
        EXPECT_EQ(r.code, c.code) << r.out.substr(0, 2000);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out.substr(0, 2000);
        EXPECT_LT(r.out.size(), 1000u) << "the message echoes the file";
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    }
}

// Debug steps take whole numbers only: "1e9" is not 1 coin.
TEST_F(ScriptRun, GiveTakesOnlyAWholeNumberOfCoins) {
    // 2147483648 is one more than the largest amount allowed, so it checks the upper bound
    // exactly.
    for (const char* amount : {"1e9", "5.5", "-3", "2147483648"}) {
        SCOPED_TRACE(amount);
        const Result r = Play(std::string("wait 1\ngive Money ") + amount + "\n", "--scene Hospital --seconds 5");
        EXPECT_EQ(r.code, 3) << r.out;
        EXPECT_NE(r.out.find(std::string("give: the amount must be a whole number from 0 to 2147483647, not \"") + amount),
                  std::string::npos) << r.out;
    }
    // The same sum as "1e9" written out in digits is accepted. The script has no quit step, and
    // the run must still end with code 0.
    const Result ok = Play("wait 1\ngive Money 1000000000\nstate s.json\n", "--scene Hospital --seconds 3");
    EXPECT_EQ(ok.code, 0) << ok.out;
}

}  // namespace
