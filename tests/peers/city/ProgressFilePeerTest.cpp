// The city's progress file against .NET's own BinaryFormatter under Mono: the file our
// SaveSystem writes is read by .NET, and the files .NET writes (the whole return point, and the
// first form with the flag alone) are read by our SaveSystem.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "city/core/SaveSystem.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"

namespace fs = std::filesystem;

namespace {

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

class ProgressFilePeerTest : public ::testing::Test {
protected:
    static inline fs::path dir;
    static inline bool built = false;

    static void SetUpTestSuite() {
        if (!OnPath("mcs") || !OnPath("mono")) {
            return;
        }
        dir = fs::path(::testing::TempDir()) / ("progress-peer-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The save store's peer knows PlayerData; its library name is the one the files record.
        const std::string src = std::string(SORVIK_SOURCE_DIR) + "/tests/peers/save/";
        const std::string cmd =
            "cd '" + dir.string() + "' && mcs -nologo -target:library -out:Assembly-CSharp.dll '" + src +
            "Classes.cs' && mcs -nologo -r:Assembly-CSharp.dll -out:peer.exe '" + src + "Peer.cs'";
        built = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        if (!dir.empty()) {
            fs::remove_all(dir);
        }
    }
    void SetUp() override {
        if (!OnPath("mcs") || !OnPath("mono")) {
            GTEST_SKIP()
                << "mono (mcs, mono) is not installed: scripts/setup installs mono-mcs and mono-runtime";
        }
        ASSERT_TRUE(built) << "the C# peer did not compile";
        engine::Application::SetPersistentDataPath(dir.string());
    }
    static int Peer(const std::string& args) {
        return std::system(("cd '" + dir.string() + "' && mono peer.exe " + args).c_str());
    }
    engine::World world;
};

}  // namespace

TEST_F(ProgressFilePeerTest, DotNetReadsOurFileAndWeReadItsFile) {
    auto* save = engine::GameObject::Create("SaveSystem")->AddComponent<SaveSystem>();
    save->setLevel("Depi Pub");
    save->setCity(2);
    save->setPos({1000.5f, 21.0f, 980.25f});  // the pub's entrance keeps z + 5
    save->setRot({0.0f, 270.5f, 0.0f});
    ASSERT_TRUE(save->Save());
    EXPECT_EQ(Peer("check-player '" + SaveSystem::FilePath() + "' true 1000.5 21 985.25 0 270.5 0 2 'Depi Pub'"), 0);

    fs::remove(SaveSystem::FilePath());
    ASSERT_EQ(Peer("write-player '" + SaveSystem::FilePath() + "' 750 21 1311 0 90 0 2 DepiMetro"), 0);
    save->saved = false;
    save->pos = {};
    ASSERT_TRUE(save->Load());
    EXPECT_TRUE(save->saved);
    EXPECT_EQ(save->pos, engine::Vector3(750, 21, 1311));
    EXPECT_EQ(save->rot, engine::Vector3(0, 90, 0));
    EXPECT_EQ(save->city, 2);
    EXPECT_EQ(save->level, "DepiMetro");
}

// The first files held the flag alone: they are still read, and a flag without a point is no
// return point, so the player starts at the city's spawn instead of the city's origin. .NET's
// own reader takes such a file into the grown class too.
TEST_F(ProgressFilePeerTest, AFileWithTheFlagAloneIsReadAsNoReturnPoint) {
    auto* save = engine::GameObject::Create("SaveSystem")->AddComponent<SaveSystem>();
    ASSERT_EQ(Peer("write-first-player '" + SaveSystem::FilePath() + "'"), 0);
    EXPECT_EQ(Peer("check-player '" + SaveSystem::FilePath() + "' true"), 0);
    save->saved = true;
    ASSERT_TRUE(save->Load());
    EXPECT_FALSE(save->saved);
    EXPECT_EQ(save->pos, engine::Vector3(0.0f));
    EXPECT_TRUE(fs::exists(SaveSystem::FilePath())) << "a readable file is never set aside";
}
