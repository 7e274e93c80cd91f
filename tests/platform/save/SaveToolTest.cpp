/*
 * Checks the game's `save dump` and `save check` commands from the outside, by running the real
 * executable and reading its exit code and text. The test encodes a store, writes it to the
 * fixture's file, and passes that path on the command line, so the file is the only thing the two
 * processes share. Three exit codes are told apart: 0 for success, 1 for an invalid file, 2 for a
 * command that isn't known.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/save/GlobalSave.h"
#include "platform/save/StringHash.h"
#include "tests/platform/save/SaveTestSupport.h"

using namespace engine;

namespace {

class SaveToolTest : public savetest::SaveFixture {
protected:
    // Runs the game's executable and returns its exit code, with stdout and stderr in `output`.
    int Sorvik(const std::string& args, std::string& output) {
        // The shell splits this line into words, so a path inside `args` must not contain spaces.
        // The redirect puts error text into the same pipe, where the tests look for it.
        const std::string cmd = std::string(SORVIK_BINARY) + " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        output.clear();
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
        // Reading has reached the end of the pipe by now; pclose waits for the process and returns
        // its wait status, which still has to be unpacked.
        const int status = pclose(p);
        // A process ended by a signal has no exit code; -1 keeps it apart from the 0, 1 and 2 the
        // tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace

// The engine knows no save name: the game registers its own, and the dump names containers by them.
TEST_F(SaveToolTest, DumpNamesKnownContainersAndCheckSaysWhyAFileIsInvalid) {
    std::vector<std::uint8_t> bytes = savetest::EncodeStore({
        {StringHash(std::string_view("level")), "{\"CurrentLevelID\":2}"},
        {StringHash(std::string_view("upgrades:221896407")), "{\"upgradeLevel\":1}"},
        {12345, std::nullopt},
        {StringHash(std::string_view("currency:0")), "{\"amount\":60}"},
    });
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool opens it.
    std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    std::string out;
    ASSERT_EQ(Sorvik("save dump " + File(), out), 0) << out;
    const auto dump = nlohmann::json::parse(out);
    ASSERT_EQ(dump["containers"].size(), 4u);
    EXPECT_EQ(dump["containers"][0]["name"], "level");
    EXPECT_EQ(dump["containers"][0]["json"], "{\"CurrentLevelID\":2}");
    EXPECT_EQ(dump["containers"][1]["name"], "upgrades:221896407");
    // No name is registered for this hash, so the dump gives the bare number with a null name; its
    // missing text comes out as null too, not as an empty string.
    EXPECT_EQ(dump["containers"][2]["hash"], 12345);
    EXPECT_TRUE(dump["containers"][2]["name"].is_null());
    EXPECT_TRUE(dump["containers"][2]["json"].is_null());
    EXPECT_EQ(dump["containers"][3]["name"], "currency:0");

    ASSERT_EQ(Sorvik("save check " + File(), out), 0) << out;
    EXPECT_NE(out.find("valid, 4 containers"), std::string::npos) << out;

    // Half the bytes can't hold the four containers, which gives the checker a store that begins
    // well and ends too soon.
    bytes.resize(bytes.size() / 2);
    std::ofstream(File(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(Sorvik("save check " + File(), out), 1);
    EXPECT_NE(out.find("invalid: truncated"), std::string::npos) << out;
    EXPECT_EQ(Sorvik("save check " + (dir / "missing").string(), out), 1);
    EXPECT_NE(out.find("invalid"), std::string::npos) << out;
    EXPECT_EQ(Sorvik("save frobnicate x", out), 2);
    EXPECT_NE(out.find("usage"), std::string::npos);
}
