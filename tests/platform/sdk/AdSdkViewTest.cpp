/*
 * Runs the ad SDK's page and banners as objects in a live scene. Each test builds a World,
 * overrides the SDK's timing, initializes it and then steps simulated frames, which give load
 * delays, countdown and scripted taps their time. Results are read from objects found by name and
 * from counters raised by SDK events.
 */
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

std::string TextOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    auto* t = go ? go->GetComponent<ui::Text>() : nullptr;
    return t ? t->text : "<none>";
}

}  // namespace

// The page is a real screen: its close button appears after the delay, and a tap on it,
// through the same input path a person uses, closes the ad.
TEST(AdSdkView, PageShowsCountdownAndClosesByATapOnItsButton) {
    World world;
    InputSystem::Ensure();
    AdSdk& sdk = world.Get<AdSdk>();
    sdk.settings = AdSdkSettings{};
    sdk.settings.loadDelay = 0.5f;
    sdk.settings.closeButtonDelay = 2.0f;
    sdk.settings.rewardedLength = 4.0f;
    int closed = 0, completed = 0;
    sdk.Closed.Add([&](AdKind, int) { ++closed; });
    sdk.RewardCompleted.Add([&](int) { ++completed; });
    sdk.Initialize();
    // One second in ten frames outlasts the 0.5 s load delay, so the ad is ready before Show.
    for (int i = 0; i < 10; ++i) {
        world.Frame(0.1f);
    }
    sdk.Show(AdKind::Rewarded);
    world.Frame(0.1f);

    ASSERT_NE(GameObject::Find("AdPage"), nullptr);
    EXPECT_EQ(GameObject::Find("AdClose"), nullptr);  // not yet
    EXPECT_EQ(TextOf("AdCountdown"), "Reward in 4 s");

    auto& player = world.Get<ScenarioPlayer>();
    std::string error;
    ASSERT_TRUE(player.Parse("wait 2.5\ntap AdClose\nwait 0.2\n", error)) << error;
    // The script needs about 2.7 s, or 27 frames; the bound of 40 ends the loop if it never
    // finishes.
    for (int i = 0; i < 40 && !player.Finished(); ++i) {
        world.Frame(0.1f);
    }
    ASSERT_FALSE(player.Failed()) << player.Error();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(completed, 0);  // closed at about 2.6 s of 4: no reward
    world.Frame(0.1f);
    EXPECT_EQ(GameObject::Find("AdPage"), nullptr);
}

TEST(AdSdkView, VisibleBannersSitOnTheirEdge) {
    World world;
    AdSdk& sdk = world.Get<AdSdk>();
    sdk.settings = AdSdkSettings{};
    sdk.settings.loadDelay = 0.2f;
    BannerView* bottom = sdk.CreateBannerView(AdSize::Banner(), AdPosition::BottomCenter);
    BannerView* top = sdk.CreateBannerView(AdSize::LargeBanner(), AdPosition::TopLeft);
    sdk.Initialize();
    bottom->SetActive(true);
    for (int i = 0; i < 5; ++i) {
        world.Frame(0.1f);
    }
    GameObject* shown = GameObject::Find("AdBanner");
    ASSERT_NE(shown, nullptr);
    ui::Rect r;
    ASSERT_TRUE(shown->GetComponent<ui::RectTransform>()->ScreenRect(r));
    // Banner sizes are in units of 1/160 inch: at 320 dpi the scale is 2 and 320 units become 640
    // pixels.
    const float scale = Screen::dpi / 160.0f;
    EXPECT_NEAR(r.y, 0.0f, 0.5f);  // flush with the bottom (origin bottom left)
    EXPECT_NEAR(r.width, 320.0f * scale, 0.5f);
    EXPECT_NEAR(r.x + r.width / 2, Screen::width / 2.0f, 0.5f);
    // This one was never activated, so it stays hidden although its load delay has passed as well.
    EXPECT_FALSE(top->IsVisible());
    bottom->SetActive(false);
    world.Frame(0.1f);
    EXPECT_EQ(GameObject::Find("AdBanner"), nullptr);
}
