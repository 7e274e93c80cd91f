// The hubs ask the loading screen for their destinations; a hub whose destination is closed stays
// with a message and a way back to the menu.
#include <gtest/gtest.h>

#include "city/core/CityPrefs.h"
#include "city/flow/LoadStarter2.h"
#include "city/flow/LoadStarter3.h"
#include "platform/loading/GameLoading.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

TEST_F(FlowFixture, EveryHubLeadsToItsDestinationBehindTheLoadingScreen) {
    struct Case {
        const char* hub;
        const char* firstScene;  // "FIRSTSCENE", or null for none
        const char* destination;
        const char* title;  // what the loading screen calls it
    };
    const Case cases[] = {
        {"DepiStart", nullptr, "Startgame", "The Story"}, {"DepiStart", "Menu", "Menu", "Menu"},
        {"Depi Tun", nullptr, "Home", "Home"},            {"Depi Gymn", nullptr, "Gymn", "Gym"},
        {"Depi City", nullptr, "City", "The City"},       {"DepiMetro", nullptr, "Metro", "Metro"},
        {"Depi Pub", nullptr, "Pub", "Pub"},              {"DepiClub2", nullptr, "Club2", "Club"},
        {"Depi Parfume Shop", nullptr, "Parfume Shop", "Parfume Shop"},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteKey(CityPrefs::FirstSceneName.name);
        if (c.firstScene) PlayerPrefs::SetString(CityPrefs::FirstSceneName.name, c.firstScene);
        Enter(c.hub, 0.1f);
        // The screen names where it goes.
        ASSERT_TRUE(GameLoading::IsScreenShown()) << c.hub;
        const auto* title = GameObject::Find("Title")->GetComponent<ui::Text>();
        EXPECT_EQ(title->text, c.title) << c.hub;
        Run(0.8f);
        EXPECT_EQ(Active(), c.destination) << c.hub;
        EXPECT_FALSE(GameLoading::IsScreenShown()) << c.hub;
    }
    EXPECT_EQ(PlayerPrefs::GetString(CityPrefs::IsDay.name), "false");  // the city's hub notes it
}

TEST_F(FlowFixture, TheMetrosSecondRequestFollowsTheFirst) {
    SceneRegistry::Register("Platform", [](Scene&) {
        GameObject::Create("Hub")->AddComponent<LoadStarter3>()->active = true;
    });
    Enter("Platform", 0.1f);
    Run(0.3f);
    EXPECT_EQ(Active(), "Metro");
    Run(1.0f);
    EXPECT_EQ(Active(), "Init");
}

TEST_F(FlowFixture, AHubWhoseWayIsClosedSaysSoAndLeadsBackToTheMenu) {
    // An empty but stored name, and a name the loading screen has never heard of.
    for (const char* stored : {"", "Nowhere"}) {
        PlayerPrefs::SetString(CityPrefs::FirstSceneName.name, stored);
        Enter("DepiStart", 1.0f);
        EXPECT_EQ(Active(), "DepiStart") << stored;
        GameObject* panel = GameObject::Find("Unknown Destination");
        ASSERT_NE(panel, nullptr) << stored << ": the panel is shown";
        const std::string message = GameObject::Find("Message")->GetComponent<ui::Text>()->text;
        EXPECT_FALSE(message.empty());
        if (*stored) {
            EXPECT_NE(message.find("Nowhere"), std::string::npos) << message;
        }
        EXPECT_TRUE(Warned("is not a destination of the loading screen")) << stored;
        GameObject::Find("BackToMenu")->GetComponent<ui::Button>()->onClick.Invoke();
        Run(1.0f);
        EXPECT_EQ(Active(), "Menu") << stored;
        warnings.clear();
    }
}

}  // namespace
