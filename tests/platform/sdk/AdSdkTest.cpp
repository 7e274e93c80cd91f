/*
 * Steps a World in tenths of a second to check when simulated ads load, fail, show, complete and
 * close. The fixture's handlers turn the SDK's events into strings in `log`, and since events can
 * arrive a frame after the call that caused them, tests run a short step before reading it.
 * Separate tests cover the parsing of settings, the placement of banners, the tracking answer and
 * the debug command that edits the same settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <vector>

#include "platform/input/DebugCommands.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/TrackingAuthorization.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class AdSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The SDK object belongs to the world, so world.Frame is what moves its timers on.
        sdk = &world.Get<AdSdk>();
        sdk->settings = AdSdkSettings{};
        // Known, well separated times let a test stop between two events: loaded after 1 s, close
        // button at 2 s, reward at 4 s.
        sdk->settings.loadDelay = 1.0f;
        sdk->settings.closeButtonDelay = 2.0f;
        sdk->settings.rewardedLength = 4.0f;
        sdk->Loaded.Add([this](AdKind k) { log.push_back("loaded " + std::string(ToString(k))); });
        sdk->Shown.Add([this](AdKind k, int) { log.push_back("shown " + std::string(ToString(k))); });
        sdk->Closed.Add([this](AdKind k, int) { log.push_back("closed " + std::string(ToString(k))); });
        sdk->RewardCompleted.Add([this](int) { log.push_back("completed"); });
        sdk->ShowFailed.Add([this](AdKind k, int) { log.push_back("failed " + std::string(ToString(k))); });
    }
    void Run(float seconds) {
        // Rounded because a float product just below a whole number would lose a frame if cut off;
        // 1.1 seconds gives 11 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10)); ++i) {
            world.Frame(0.1f);
        }
    }
    World world;
    AdSdk* sdk = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AdSdkTest, LoadsAfterItsDelayOnlyOnceInitialised) {
    // Twice the load delay, so a missing ad can only come from the missing Initialize.
    Run(2.0f);
    EXPECT_FALSE(sdk->IsReady(AdKind::Interstitial));
    sdk->Initialize();
    Time::timeScale = 0.0f;  // loading runs on real time, so a frozen game still gets its ads
    Run(0.8f);
    EXPECT_FALSE(sdk->IsReady(AdKind::Rewarded));
    // 0.8 s was short of the 1 s delay; 0.4 s more makes 1.2 s and passes it.
    Run(0.4f);
    EXPECT_TRUE(sdk->IsReady(AdKind::Interstitial));
    EXPECT_TRUE(sdk->IsReady(AdKind::Rewarded));
    EXPECT_EQ(log, (std::vector<std::string>{"loaded interstitial", "loaded rewarded"}));
}

TEST_F(AdSdkTest, NoFillRetriesAndNeverReportsReady) {
    sdk->settings.fill = 0.0f;
    sdk->settings.retryDelay = 1.0f;
    int failures = 0;
    // Rewarded ads fail to load too, so only one kind is counted.
    sdk->LoadFailed.Add([&](AdKind k) { failures += k == AdKind::Interstitial; });
    sdk->Initialize();
    Run(3.5f);
    EXPECT_FALSE(sdk->IsReady(AdKind::Interstitial));
    // With both delays at 1 s a failure falls in each full second. The extra half second keeps the
    // count away from a boundary.
    EXPECT_EQ(failures, 3);
    // Show returns a positive id even when no ad is ready; the failure is reported through the
    // event.
    EXPECT_EQ(sdk->Show(AdKind::Interstitial) > 0, true);
    Run(0.1f);
    EXPECT_EQ(log.back(), "failed interstitial");
}

TEST_F(AdSdkTest, RewardedPageCompletesAtItsEndAndClosesOnlyByItsButton) {
    sdk->Initialize();
    Run(1.1f);
    const int id = sdk->Show(AdKind::Rewarded);
    EXPECT_FALSE(sdk->IsReady(AdKind::Rewarded));  // an ad is shown once
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    EXPECT_EQ(sdk->CurrentPage()->id, id);
    // The refused request must not be given the id of the page already on screen.
    EXPECT_EQ(sdk->Show(AdKind::Interstitial) == id, false);  // a second page is refused...
    Run(0.1f);
    EXPECT_EQ(log.back(), "failed interstitial");  // ...with a failed event
    EXPECT_FALSE(sdk->PressClose());               // the button is not there yet
    // The page has been up for 0.1 s, so this makes 2.1 s: past the close button at 2 s, short of
    // the reward at 4 s. The next run of 2 s brings it to 4.1 s.
    Run(2.0f);
    EXPECT_TRUE(sdk->CloseButtonVisible());
    EXPECT_EQ(std::count(log.begin(), log.end(), "completed"), 0);
    Run(2.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "completed"), 1);
    // The page has run past its length, and the remaining time stops at zero instead of going
    // negative.
    EXPECT_FLOAT_EQ(sdk->CurrentPage()->Remaining(), 0.0f);
    EXPECT_TRUE(sdk->PressClose());
    EXPECT_EQ(sdk->CurrentPage(), nullptr);
    Run(0.1f);
    EXPECT_EQ(log.back(), "closed rewarded");
    // Long enough for a new load delay of 1 s.
    Run(1.1f);
    EXPECT_TRUE(sdk->IsReady(AdKind::Rewarded));  // and the next one has loaded
}

TEST(AdSdkSettings, AppliesPairsAndNamesTheBadOne) {
    struct Case {
        const char* text;
        bool ok;
        const char* errorPart;
    };
    // An accepted text has an empty errorPart, which is found in any string and so demands nothing
    // of the error. The value nan is included because it compares false with every bound, so a
    // plain test for "below zero" would let it through.
    for (const Case& c : {Case{"fill=0.5, loadDelay=2,failShow=1", true, ""}, Case{"", true, ""},
                          Case{"fill=2", false, "fill"}, Case{"fill=abc", false, "fill"},
                          Case{"failShow=maybe", false, "failShow"}, Case{"colour=red", false, "colour"},
                          Case{"fill", false, "key=value"}, Case{"loadDelay=nan", false, "loadDelay"}}) {
        // New settings for each case, so no value carries over from the one before.
        AdSdkSettings s;
        std::string error;
        EXPECT_EQ(s.Apply(c.text, error), c.ok) << c.text;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << ": " << error;
    }
    AdSdkSettings s;
    std::string error;
    ASSERT_TRUE(s.Apply("fill=0.25,neverReportClose=true,rewardedLength=30", error));
    EXPECT_FLOAT_EQ(s.fill, 0.25f);
    EXPECT_TRUE(s.neverReportClose);
    EXPECT_FLOAT_EQ(s.rewardedLength, 30.0f);
}

TEST(BannerView, SitsWhereItsPositionSays) {
    struct Case {
        AdPosition position;
        float x, y;
    };
    // 320x50 points at 160 dpi on an 800x600 screen.
    for (const Case& c : {Case{AdPosition::TopLeft, 0, 0}, Case{AdPosition::TopCenter, 240, 0},
                          Case{AdPosition::BottomCenter, 240, 550}, Case{AdPosition::BottomRight, 480, 550},
                          Case{AdPosition::Center, 240, 275}}) {
        // At 160 dpi one point is one pixel, so the size stays 320x50. Centred x is (800 - 320) /
        // 2 = 240, right x is 800 - 320 = 480, bottom y is 600 - 50 = 550 and centred y is (600 -
        // 50) / 2 = 275.
        const UIRect r = BannerView(AdSize::Banner(), c.position).ScreenRect(800, 600, 160.0f);
        EXPECT_FLOAT_EQ(r.x, c.x) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(r.y, c.y) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(r.w, 320.0f);
        EXPECT_FLOAT_EQ(r.h, 50.0f);
    }
}

TEST(TrackingAuthorization, AnswersOnTheNextUpdate) {
    World world;
    auto& tracking = world.Get<TrackingAuthorization>();
    tracking.answer = TrackingStatus::Authorized;
    std::vector<TrackingStatus> answers;
    // Even with the answer already set, the callback must not run inside Request, and the status
    // stays undetermined until a frame has passed.
    tracking.Request([&](TrackingStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(tracking.Status(), TrackingStatus::NotDetermined);
    world.Frame(0.1f);
    EXPECT_EQ(answers, std::vector<TrackingStatus>{TrackingStatus::Authorized});
    // A second frame shows that the callback is called once and then dropped.
    world.Frame(0.1f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdSdkTest, DebugConsoleChangesTheLayersBehaviour) {
    std::string error;
    // The command names no SDK object, yet it reaches the one in this world. Its pairs are
    // separated by spaces here.
    ASSERT_TRUE(DebugCommands::Run("ads fill=0 failShow=true", error)) << error;
    EXPECT_FLOAT_EQ(sdk->settings.fill, 0.0f);
    EXPECT_TRUE(sdk->settings.failShow);
    EXPECT_FALSE(DebugCommands::Run("ads loadDelay=-1", error));
    EXPECT_NE(error.find("loadDelay"), std::string::npos) << error;
    // The refused value leaves the delay at the 1 s given in SetUp.
    EXPECT_FLOAT_EQ(sdk->settings.loadDelay, 1.0f);
}
