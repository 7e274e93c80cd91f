// The game run from an install-like folder (bin/sorvik with share/sorvik/ beside it) away from the
// source and build trees, the override variable, a missing data folder, and the player's controls
// and volumes kept from one run to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/GameRunFixture.h"

namespace {

namespace fs = std::filesystem;

class InstallRun : public apptest::GameRunFixture {
protected:
    // prefix/bin/sorvik: the game itself, not a link to the build tree (the game looks beside its
    // real path). A hard link where the folders share a disk, else a copy.
    fs::path Install(const std::string& prefix, bool withData) const {
        const fs::path root = dir / prefix;
        fs::create_directories(root / "bin");
        std::error_code ec;
        fs::create_hard_link(SORVIK_BINARY, root / "bin" / "sorvik", ec);
        if (ec) fs::copy_file(SORVIK_BINARY, root / "bin" / "sorvik");
        if (withData) CopySettings(root / "share" / "sorvik");
        return root;
    }
    static void CopySettings(const fs::path& share) {
        fs::create_directories(share / "settings");
        for (const auto& e : fs::directory_iterator(fs::path(SORVIK_SOURCE_DIR) / "content" / "settings")) {
            if (e.path().extension() == ".json")
                fs::copy_file(e.path(), share / "settings" / e.path().filename());
        }
    }
    // The installed game started in an empty folder of its own, as a desktop entry would.
    int RunInstalled(const fs::path& root, const std::string& env, const std::string& args,
                     std::string& out) const {
        const fs::path cwd = dir / "elsewhere";
        fs::create_directories(cwd);
        const std::string cmd = "cd " + cwd.string() + " && env -u SORVIK_SHARE_DIR " + env + " " +
                                (root / "bin" / "sorvik").string() + " --headless --data-dir " +
                                (dir / "data").string() + " " + args + " 2>&1";
        return apptest::RunCommand(cmd, out);
    }
};

TEST_F(InstallRun, TheGameFindsItsFilesBesideItselfOrWhereTheVariableSays) {
    const fs::path installed = Install("usr", true);
    const fs::path bare = Install("opt/bare", false);
    CopySettings(dir / "custom");
    struct Case {
        const char* what;
        fs::path root;
        std::string env;
        std::string said;  // a line the run logs
        bool errors;       // whether any error is logged
    };
    const Case cases[] = {
        {"installed", installed, "",
         "game files in " + (installed / "share" / "sorvik").string() + " (beside the executable)", false},
        {"the variable", bare, "SORVIK_SHARE_DIR=" + (dir / "custom").string(),
         "game files in " + (dir / "custom").string() + " (SORVIK_SHARE_DIR)", false},
        {"nothing found", bare, "",
         "no game files found (looked in " + (bare / "share" / "sorvik").string() + "): set SORVIK_SHARE_DIR",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        // Without its files the game still runs on its built-in defaults: it says so and goes on.
        EXPECT_EQ(RunInstalled(c.root, c.env, "--log-level debug --scene Hospital --seconds 1", out), 0)
            << out;
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_EQ(out.find("[error]") != std::string::npos, c.errors) << out;
        EXPECT_EQ(out.find(SORVIK_SOURCE_DIR), std::string::npos) << "the run looked into the source tree\n"
                                                                  << out;
    }
}

TEST_F(InstallRun, ControlsAndVolumesChosenOnThePageComeBackAtTheNextStart) {
    const fs::path root = Install("usr", true);
    // The music slider sits in the page's top left; a drag from its right end to its left half.
    const std::string first = WriteScript(
        "wait 0.3\ntap SettingsButton\nwait 0.3\ntap ControlsButton\nwait 0.3\n"
        "tap \"Bind Jump Key2\"\nwait 0.1\nkey J\nwait 0.1\n"
        "drag 0.40 0.15 0.22 0.15 for 0.4\nwait 0.2\n"
        "state " +
        (dir / "before.json").string() + "\ntap ControlsDone\nwait 0.2\nquit\n");
    std::string out;
    ASSERT_EQ(RunInstalled(root, "", "--scene Services --seconds 20 --script " + first, out), 0) << out;
    const nlohmann::json before = apptest::ReadJsonFile(dir / "before.json");
    ASSERT_TRUE(before.contains("controls")) << before.dump();
    EXPECT_EQ(before["controls"]["bindings"]["Jump"], "Space J JoystickButton0");
    const float music = before["controls"]["musicVolume"].get<float>();
    EXPECT_LT(music, 0.9f);  // the drag moved it
    EXPECT_EQ(before["controls"]["effectsVolume"].get<float>(), 1.0f);

    const std::string second = WriteScript("wait 0.3\nstate " + (dir / "after.json").string() + "\nquit\n");
    out.clear();
    ASSERT_EQ(RunInstalled(root, "", "--scene Services --seconds 20 --script " + second, out), 0) << out;
    const nlohmann::json after = apptest::ReadJsonFile(dir / "after.json");
    ASSERT_TRUE(after.contains("controls")) << after.dump();
    EXPECT_EQ(after["controls"]["bindings"]["Jump"], "Space J JoystickButton0");
    EXPECT_FLOAT_EQ(after["controls"]["musicVolume"].get<float>(), music);
    EXPECT_EQ(after["controls"]["open"], false);
}

}  // namespace
