#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "tests/city/core/TempDataDir.h"

using namespace engine;

namespace {

// One start of the game from the first scene of the build order, played by a script.
struct GameStart {
    World world;
    ScenarioPlayer* player = nullptr;
    // The scenes are registered before LoadScene(0), which looks the scene up by its place in the
    // registry. A script that does not parse is reported here with the parser's message.
    explicit GameStart(const std::string& script) {
        content::RegisterAll();
        InputSystem::Ensure();
        player = &world.Get<ScenarioPlayer>();
        std::string error;
        EXPECT_TRUE(player->Parse(script, error)) << error;
        SceneManager::LoadScene(0);
    }
    // The registry is static and outlives the world, so it is emptied before the next start
    // registers its scenes again.
    ~GameStart() { SceneRegistry::Clear(); }
    // Stops when the script ends or after 200 frames of 0.05 s, which is 10 s of game time. Two
    // extra frames let the last tap take effect before the caller checks anything.
    void Play(int frames = 200) {
        for (int i = 0; i < frames && !player->Finished(); ++i) {
            world.Frame(0.05f);
        }
        world.Frame(0.05f);
        world.Frame(0.05f);
        EXPECT_FALSE(player->Failed()) << player->Error();
    }
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
};

}  // namespace

TEST(ConsentScene, FreshInstallAsksAndOnlyAnAcceptLetsThePlayerOn) {
    TempDataDir data;
    {
        GameStart game("wait 2\ntap DeclineButton\nwait 0.2\n");
        EXPECT_EQ(SceneRegistry::NameOf(0), "Consent");
        game.Play();
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Consent");
        EXPECT_TRUE(GameStart::Shown("GdrpPanel"));
        EXPECT_TRUE(GameStart::Shown("CloseGamePanel"));  // declining asks whether to leave
        const auto* body = GameObject::Find("ConsentText")->GetComponent<ui::Text>();
        EXPECT_NE(body->text.find("advertisements"), std::string::npos);
        // The mediation layer is up, but hears that nothing was agreed.
        EXPECT_TRUE(game.world.Get<AdSdk>().IsInitialized());
        EXPECT_EQ(game.world.Get<AdSdk>().UserConsent(), AdConsent::Unknown);
        EXPECT_FALSE(PlayerPrefs::HasKey("GDRP"));
    }
    {
        GameStart game(
            "wait 0.5\ntap DeclineButton\nwait 0.2\ntap ReturnButton\nwait 0.2\ntap AcceptButton\nwait "
            "0.3\n");
        game.Play();
        // Through the first hub, which leads a new player on to the story intro.
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Startgame");
        EXPECT_EQ(PlayerPrefs::GetInt("GDRP", 0), 1);
        EXPECT_EQ(game.world.Get<AdSdk>().UserConsent(), AdConsent::Granted);
        EXPECT_TRUE(Ads::instance);  // the service came along
    }
    {
        GameStart game("");
        game.world.Frame(0.05f);  // the consent scene is built
        EXPECT_FALSE(GameStart::Shown("GdrpPanel"));
        game.world.Frame(0.05f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "DepiStart");
        EXPECT_EQ(game.world.Get<AdSdk>().UserConsent(), AdConsent::Granted);
    }
}
