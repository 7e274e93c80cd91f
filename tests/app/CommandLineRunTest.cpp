// The command line under attack: numbers that are not numbers, values left out, bounds, and the
// exit codes the README promises.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "tests/app/GameRunFixture.h"

namespace {

class CommandLineRun : public apptest::GameRunFixture {};

// The longest line the game printed.
std::size_t LongestLine(const std::string& out) {
    std::size_t longest = 0, start = 0;
    for (std::size_t i = 0; i <= out.size(); ++i) {
        if (i == out.size() || out[i] == '\n') {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    return longest;
}

// Each run would start (or hang, or crash) on today's reading; every one must leave with the
// bad-command-line code at once and say which option and what it wants, in a line a person reads.
TEST_F(CommandLineRun, BadNumbersAndMissingValuesAreRefusedWithAClearMessage) {
    const struct { const char* args; const char* message; } cases[] = {
        {"--scene Sandbox --frames --headless", "--frames: needs a value (\"--headless\" is an option)"},
        {"--scene Sandbox --frames", "--frames"},
        {"--scene Sandbox --seconds nan --frames 30", "--seconds: expected a number from"},
        {"--scene Sandbox --seconds inf --frames 30", "--seconds: expected a number from"},
        {"--scene Sandbox --seconds -5 --frames 30", "--seconds: expected a number from"},
        {"--scene Sandbox --time-step nan --frames 30", "--time-step: expected a number from 1e-04 to 1, not \"nan\""},
        {"--autoplay --report r.json --time-step nan --frames 30", "--time-step: expected a number"},
        {"--scene Sandbox --soak-interval nan --frames 30", "--soak-interval: expected a number from 1 to 3600"},
        {"--scene Sandbox --seed -1 --frames 30", "--seed: expected a whole number from 0 to 18446744073709551615, not \"-1\""},
        {"--scene Sandbox --seed 18446744073709551616 --frames 30", "--seed: expected a whole number"},
        {"--scene Sandbox --frames 99999999999999999999", "--frames: expected a whole number from 1 to 1000000000000"},
        {"--scene Sandbox --frames 1e3", "--frames: expected a whole number"},
        {"--scene Sandbox --width 1e3 --frames 30", "--width: expected a whole number from 64 to 16384"},
        {"--scene Sandbox --script --frames 30", "--script: needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out;
        EXPECT_EQ(RunGame(c.args, out), 2) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_LT(LongestLine(out), 160u) << out;  // no bound of hundreds of digits
    }
    std::string out;
    EXPECT_EQ(RunGame("--scene Sandbox --seed 18446744073709551615 --frames 3", out), 0) << out;
}

// The help lists every exit code, and the README's table shows each of them with the same number.
TEST_F(CommandLineRun, TheReadmeTableListsEveryExitCode) {
    std::string help;
    ASSERT_EQ(RunGame("--help", help), 0) << help;
    std::map<int, std::string> codes;
    std::istringstream lines(help.substr(help.find("Exit codes:")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.size() > 4) {
        codes[std::stoi(line)] = line.substr(line.find_first_not_of(' ', line.find_first_of(' ', 2)));
    }
    ASSERT_GE(codes.size(), 7u) << help;
    const std::string readme = apptest::ReadText(std::string(SORVIK_SOURCE_DIR) + "/README.md");
    for (const auto& [code, meaning] : codes) {
        EXPECT_NE(readme.find("\n| " + std::to_string(code) + " | "), std::string::npos)
            << "README.md has no row for exit code " << code << " (" << meaning << ")";
    }
}

}  // namespace
