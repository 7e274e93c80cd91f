// The data folder under attack: two copies of the game on one folder, signals that end a run,
// and a final save that cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "tests/app/GameRunFixture.h"

namespace {

class DataFolderRun : public apptest::GameRunFixture {
protected:
    // The money the hospital's save file holds, from `sorvik save dump`; -1 when there is none.
    int SavedMoney() const {
        const std::string cmd = std::string(SORVIK_BINARY) + " save dump " + (dir / "data" / "save").string() + " 2>/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        std::string dump;
        std::array<char, 4096> buf{};
        while (p && std::fgets(buf.data(), buf.size(), p)) dump += buf.data();
        if (p) ::pclose(p);
        const auto json = nlohmann::json::parse(dump, nullptr, false);
        if (!json.is_object()) return -1;
        for (const auto& c : json["containers"]) {
            if (c.is_object() && c["name"] == "currency:0" && c["json"].is_string()) {
                return nlohmann::json::parse(c["json"].get<std::string>())["amount"].get<int>();
            }
        }
        return -1;
    }
};

// A second copy on the same folder would write through the same temporary file and tear the save:
// it names the copy that holds the folder and leaves with the start-up failure code.
TEST_F(DataFolderRun, ASecondCopyOnTheSameFolderSaysWhoHoldsItAndLeaves) {
    std::ofstream(dir / "hold.txt") << "wait 0.5\nstate up.json\nwait 100000\n";
    const pid_t first = apptest::StartGameIn(dir, "--scene Hospital --script hold.txt");
    ASSERT_GT(first, 0);
    ASSERT_TRUE(apptest::Eventually([&] { return std::filesystem::exists(dir / "up.json"); }, 60))
        << apptest::ReadText(dir / "game.out");

    std::string out;
    EXPECT_EQ(RunGame("--scene Sandbox --frames 3", out), 1) << out;
    EXPECT_NE(out.find("is in use by another copy of the game (process " + std::to_string(first) + ")"),
              std::string::npos) << out;
    EXPECT_NE(out.find("--data-dir"), std::string::npos) << out;
    // Another folder is free.
    const auto elsewhere = dir / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    out.clear();
    EXPECT_EQ(apptest::RunGameIn(elsewhere, "--scene Sandbox --frames 3", out), 0) << out;

    ::kill(first, SIGTERM);
    const auto status = apptest::WaitForGame(first, 60);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    out.clear();
    EXPECT_EQ(RunGame("--scene Sandbox --frames 3", out), 0) << out;  // free again once it has gone
}

// A signal from the system (shutdown, a closed terminal, Ctrl-C) ends a headless run as a quit
// does: the change made a moment before, long before the next autosave, is in the file.
TEST_F(DataFolderRun, TermHupAndIntEndTheRunWithItsFinalSave) {
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(sig));
        std::filesystem::remove_all(dir / "data");
        std::filesystem::remove(dir / "given.json");
        std::ofstream(dir / "give.txt") << "wait 1\ngive Money 123\nstate given.json\nwait 100000\n";
        const pid_t game = apptest::StartGameIn(dir, "--scene Hospital --script give.txt");
        ASSERT_GT(game, 0);
        ASSERT_TRUE(apptest::Eventually([&] { return std::filesystem::exists(dir / "given.json"); }, 90))
            << apptest::ReadText(dir / "game.out");
        const int money = apptest::ReadJsonFile(dir / "given.json")["money"].get<int>();
        ::kill(game, sig);
        const auto status = apptest::WaitForGame(game, 60);
        ASSERT_TRUE(status.has_value()) << "the run did not end";
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself, without its final save";
        if (WIFEXITED(*status)) {
            EXPECT_EQ(WEXITSTATUS(*status), 0) << apptest::ReadText(dir / "game.out");
        }
        EXPECT_EQ(SavedMoney(), money);
    }
}

// A final save that cannot be written (here its temporary file's name is taken by a folder) is
// not a success: the log says why and the run leaves with its own code.
TEST_F(DataFolderRun, AFinalSaveThatCannotBeWrittenEndsTheRunWithItsOwnCode) {
    std::filesystem::create_directories(dir / "data" / "save.tmp");
    const std::string script = WriteScript("wait 1\ngive Money 5\nwait 0.5\nquit\n");
    std::string out;
    EXPECT_EQ(RunGame("--scene Hospital --seconds 30 --script " + script, out), 7) << out;
    EXPECT_NE(out.find("The save could not be written: cannot create"), std::string::npos) << out;
    EXPECT_NE(out.find("The game's last changes could not be saved"), std::string::npos) << out;
}

}  // namespace
