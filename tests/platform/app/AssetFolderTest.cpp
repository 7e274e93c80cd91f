// Where the game finds the files it ships: an installed layout, the override variable, the build
// tree, and the fallbacks when a folder is wrong.
#include "platform/app/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/platform/app/TestDir.h"

namespace {

using engine::AssetFolder;
using testing_support::LogCapture;
using testing_support::TestDir;
namespace fs = std::filesystem;

class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.path.empty()); }
    void TearDown() override { AssetFolder::Set({}); }
    // A folder that holds the game's files: settings/ inside it.
    fs::path Share(const std::string& relative) const {
        const fs::path p = dir.path / relative;
        fs::create_directories(p / AssetFolder::kMarker);
        return p;
    }
    fs::path Executable(const std::string& relative) const {
        const fs::path p = dir.path / relative;
        fs::create_directories(p.parent_path());
        testing_support::WriteAll(p.string(), "#!/bin/sh\n");
        return p;
    }
    TestDir dir;
};

TEST_F(AssetFolderTest, TheFolderIsFoundBesideTheExecutableOrWhereTheVariableSays) {
    struct Case {
        const char* what;
        const char* executable;  // relative to the test folder
        const char* share;       // a folder made with settings/ in it ("" for none)
        const char* variable;    // relative to the test folder ("" for unset)
        const char* expected;    // relative to the test folder
        const char* how;
        bool found;
    };
    const Case cases[] = {
        {"installed under a prefix", "usr/bin/sorvik", "usr/share/sorvik", "", "usr/share/sorvik",
         "beside the executable", true},
        {"the build tree", "build/dev/app/sorvik", "build/dev/share/sorvik", "", "build/dev/share/sorvik",
         "beside the executable", true},
        {"a test beside the game in the build tree", "build/dev/tests/platform_tests",
         "build/dev/share/sorvik", "", "build/dev/share/sorvik", "beside the executable", true},
        {"the variable wins over the install", "usr/bin/sorvik", "usr/share/sorvik", "elsewhere", "elsewhere",
         AssetFolder::kVariable, true},
        {"a variable without settings is skipped", "opt/game/bin/sorvik", "opt/game/share/sorvik", "usr",
         "opt/game/share/sorvik", "beside the executable", true},
        {"nothing anywhere", "tmp/bin/sorvik", "", "", "tmp/share/sorvik", "nowhere", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.share) Share(c.share);
        if (std::string(c.variable) == "elsewhere") Share("elsewhere");
        const fs::path exe = Executable(c.executable);
        const std::string variable = *c.variable ? (dir.path / c.variable).string() : std::string();
        const AssetFolder::Resolved r = AssetFolder::Resolve(exe, variable);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.how, c.how);
        EXPECT_EQ(fs::weakly_canonical(r.folder), fs::weakly_canonical(dir.path / c.expected));
    }
}

TEST_F(AssetFolderTest, AWrongVariableIsLoggedAndAnExecutableWithoutAFolderFindsNothing) {
    const fs::path exe = Executable("usr/games/sorvik");
    Share("usr/share/sorvik");
    LogCapture log;
    const AssetFolder::Resolved r = AssetFolder::Resolve(exe, (dir.path / "missing").string());
    EXPECT_TRUE(r.found);
    EXPECT_EQ(log.Problems(std::string(AssetFolder::kVariable) + " names " + (dir.path / "missing").string()),
              1);
    // An unreadable executable path must not resolve to a folder relative to the working directory.
    const AssetFolder::Resolved none = AssetFolder::Resolve({}, "");
    EXPECT_FALSE(none.found);
}

TEST_F(AssetFolderTest, TheRunningProcessResolvesFromItsOwnExecutable) {
    // This test binary lives in the build tree beside the game, so it finds the build's folder,
    // whose settings are the shipped ones.
    const fs::path self = AssetFolder::Executable();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::exists(self));
    AssetFolder::Set({});
    const fs::path& found = AssetFolder::Get();
    EXPECT_TRUE(fs::is_directory(found / "settings")) << found;
    EXPECT_TRUE(fs::exists(found / "settings" / "upgrades.json")) << found;
    // A folder set by a tool is used as it stands until it is cleared.
    const fs::path other = Share("tool");
    AssetFolder::Set(other);
    EXPECT_EQ(AssetFolder::Path("settings"), other / "settings");
    AssetFolder::Set({});
    EXPECT_EQ(AssetFolder::Get(), found);
}

}  // namespace
