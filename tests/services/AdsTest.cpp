#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/Trace.h"
#include "tests/services/AdsRig.h"

using engine::AdKind;
using engine::Time;

namespace {

// One way the mediation layer can behave, followed by what the service must do about it.
struct InterstitialCase {
    const char* name;
    float fill;
    bool failShow;
    // The page goes away when closed but no closed event follows, so only the service's
    // closeTimeout can end the request.
    bool neverReportClose;
    bool callbackInCall;  // no ad ready: the caller goes on at once
    bool pageShown;
};

class InterstitialCases : public AdsRig, public ::testing::WithParamInterface<InterstitialCase> {};

}  // namespace

// Whatever the mediation layer does, the callback runs exactly once, the city's time scale
// comes back and the next request is served.
TEST_P(InterstitialCases, CallbackRunsOnceAndTheGameGoesOn) {
    const InterstitialCase& c = GetParam();
    // Set before ReadyAds, since the first load already runs inside it.
    sdk->settings.fill = c.fill;
    sdk->settings.failShow = c.failShow;
    sdk->settings.neverReportClose = c.neverReportClose;
    ReadyAds();
    // Differs from the ordinary 1, so a service that merely reset the scale to 1 would fail here.
    Time::timeScale = 1.4f;

    int calls = 0;
    ads->ShowAdsInterstitial([&] { ++calls; });
    EXPECT_EQ(calls, c.callbackInCall ? 1 : 0);
    // The panel covers the wait before the ad, so it stays hidden when there is no ad to wait for.
    EXPECT_EQ(interstitialPanel->ActiveSelf(), !c.callbackInCall);
    Run(0.6f);  // past the short wait before the ad
    EXPECT_FALSE(interstitialPanel->ActiveSelf());
    EXPECT_EQ(sdk->CurrentPage() != nullptr, c.pageShown);
    if (c.pageShown) {
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_TRUE(ads->showAds);
        EXPECT_EQ(calls, 0);
        CloseWhenPossible();
    }
    if (c.neverReportClose) {
        // The page is closed, yet the service can't know it: the game stays frozen and the
        // callback held until the 30 s timeout has run.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(Time::timeScale, 0.0f);
        Run(ads->closeTimeout);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_FALSE(ads->startAds);
    EXPECT_FALSE(ads->showAds);

    // A working layer serves the next request.
    sdk->settings = engine::AdSdkSettings{};
    sdk->settings.loadDelay = sdk->settings.retryDelay = sdk->settings.closeButtonDelay = 1.0f;
    // Leaves room for one retry delay and one load, 1 s each, with half a second to spare.
    Run(2.5f);
    int second = 0;
    ads->ShowAdsInterstitial([&] { ++second; });
    Run(0.6f);
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    CloseWhenPossible();
    EXPECT_EQ(second, 1);
    // The second ad must not run the first request's callback again.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
}

// The last argument turns the name field into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ads, InterstitialCases,
                         ::testing::Values(InterstitialCase{"NotReady", 0.0f, false, false, true, false},
                                           InterstitialCase{"Ready", 1.0f, false, false, false, true},
                                           InterstitialCase{"ShowFails", 1.0f, true, false, false, false},
                                           InterstitialCase{"NeverReportsClosing", 1.0f, false, true, false,
                                                            true}),
                         [](const auto& p) { return std::string(p.param.name); });

namespace {

struct RewardedCase {
    const char* name;
    float fill;
    bool failShow;
    bool neverReportClose;
    float watchSeconds;  // how long the player watches before pressing close
    int expectedCalls;
};

class RewardedCases : public AdsRig, public ::testing::WithParamInterface<RewardedCase> {};

}  // namespace

// The reward hangs on watching to the end, not on the closed event: a full watch pays even when
// the close is never reported, and an early close pays nothing either way.
TEST_P(RewardedCases, CallbackOnlyForAnAdWatchedToTheEnd) {
    const RewardedCase& c = GetParam();
    sdk->settings.failShow = c.failShow;
    sdk->settings.neverReportClose = c.neverReportClose;
    ReadyAds();
    Time::timeScale = 1.4f;

    int calls = 0;
    ads->ShowAdsReward([&] { ++calls; });
    EXPECT_TRUE(ads->startAds);
    EXPECT_FALSE(loadPanel->ActiveSelf());  // ready: shown at once
    // One frame is enough here, as a rewarded ad has no short wait before it.
    world.Frame(kStep);
    if (!c.failShow) {
        ASSERT_NE(sdk->CurrentPage(), nullptr);
        EXPECT_EQ(Time::timeScale, 0.0f);
        Run(c.watchSeconds);
        CloseWhenPossible();
    }
    if (c.neverReportClose) {
        Run(ads->closeTimeout);
    }
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_FALSE(ads->startAds);
    EXPECT_FALSE(ads->showAds);
}

// The rig's rewarded ad lasts 3 s and its close button comes after 1 s. So 3.2 s is past the end,
// while 1.2 s is late enough to press close but too early to earn the reward.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedCases,
    ::testing::Values(RewardedCase{"WatchedToTheEnd", 1.0f, false, false, 3.2f, 1},
                      RewardedCase{"ClosedEarly", 1.0f, false, false, 1.2f, 0},
                      RewardedCase{"ShowFails", 1.0f, true, false, 0.0f, 0},
                      RewardedCase{"WatchedButCloseNeverReported", 1.0f, false, true, 3.2f, 1},
                      RewardedCase{"ClosedEarlyAndCloseNeverReported", 1.0f, false, true, 1.2f, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsRig, RewardedWaitsOnTheLoadPanelAndCanBeCancelled) {
    sdk->settings.fill = 0.0f;
    MakeAds();
    // Longer than the 1 s load delay, so the first load has already failed when the request is
    // made.
    Run(1.5f);
    int calls = 0;
    ads->ShowAdsReward([&] { ++calls; });
    EXPECT_TRUE(loadPanel->ActiveSelf());
    Run(2.0f);
    EXPECT_TRUE(loadPanel->ActiveSelf());
    EXPECT_EQ(sdk->CurrentPage(), nullptr);

    // Cancelling has to withdraw the waiting request as well as hide the panel; the steps below
    // check that nothing of it remains.
    ads->CloseLoad();
    EXPECT_FALSE(loadPanel->ActiveSelf());
    EXPECT_FALSE(ads->startAds);

    // The ad that loads later must not pop up for the cancelled request.
    sdk->settings.fill = 1.0f;
    Run(1.5f);
    ASSERT_TRUE(sdk->IsReady(AdKind::Rewarded));
    EXPECT_EQ(sdk->CurrentPage(), nullptr);

    // The next request is shown at once and pays only its own callback.
    int second = 0;
    ads->ShowAdsReward([&] { ++second; });
    world.Frame(kStep);
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    Run(3.2f);
    CloseWhenPossible();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsRig, RewardedShownOnceItLoads) {
    // Makes the load outlast the request, so the ad arrives while the load panel is up. Nobody
    // asks a second time: the waiting request must open the page itself.
    sdk->settings.loadDelay = 2.0f;
    MakeAds();
    world.Frame(kStep);
    int calls = 0;
    ads->ShowAdsReward([&] { ++calls; });
    EXPECT_TRUE(loadPanel->ActiveSelf());
    Run(2.2f);
    EXPECT_FALSE(loadPanel->ActiveSelf());
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    EXPECT_EQ(sdk->CurrentPage()->kind, AdKind::Rewarded);
    Run(3.2f);
    CloseWhenPossible();
    EXPECT_EQ(calls, 1);
}

// The two callbacks promise different things. An interstitial's carries the caller's flow onward
// and must run even without an ad, while a rewarded one pays out and must not.
TEST_F(AdsRig, RequestsDuringAnAdNeitherDropContinuationsNorPayTwice) {
    ReadyAds();
    int first = 0, interstitial = 0, rewarded = 0;
    ads->ShowAdsReward([&] { ++first; });
    world.Frame(kStep);
    ASSERT_NE(sdk->CurrentPage(), nullptr);

    ads->ShowAdsInterstitial([&] { ++interstitial; });
    EXPECT_EQ(interstitial, 1);  // runs at once: the caller's flow goes on
    ads->ShowAdsReward([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 0);  // refused: nothing was watched for it

    Run(3.2f);
    CloseWhenPossible();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(interstitial, 1);
    EXPECT_EQ(rewarded, 0);
    // The later requests came while the scale was 0. Had either saved that as the value to
    // restore, the game would stay frozen after the close.
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(AdsRig, EventsOfAnEarlierAdNeverCompleteALaterRequest) {
    sdk->settings.neverReportClose = true;
    ReadyAds();
    int first = 0;
    ads->ShowAdsReward([&] { ++first; });
    world.Frame(kStep);
    // Taken while the page is open, because the late events below need it after the page has gone.
    const int firstId = sdk->CurrentPage()->id;
    CloseWhenPossible();  // closed early, and the close is never reported
    Run(ads->closeTimeout);
    EXPECT_FALSE(ads->startAds);

    sdk->settings.neverReportClose = false;
    Run(1.5f);
    int second = 0;
    ads->ShowAdsReward([&] { ++second; });
    world.Frame(kStep);
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    // The first ad's late events arrive while the second is on screen.
    sdk->RewardCompleted.Invoke(firstId);
    // Both ads are rewarded, so the kind can't tell them apart; only the id shows that this event
    // is stale.
    sdk->Closed.Invoke(AdKind::Rewarded, firstId);
    EXPECT_TRUE(ads->showAds);
    EXPECT_EQ(Time::timeScale, 0.0f);
    CloseWhenPossible();  // the second closed early
    // Had the stale reward event been credited to the second ad, this early close would have paid.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(AdsRig, ResumeFromTheBackgroundUnfreezesAndTheCloseStillCallsBack) {
    ReadyAds();
    Time::timeScale = 1.4f;
    int calls = 0;
    ads->ShowAdsInterstitial([&] { ++calls; });
    Run(0.6f);
    ASSERT_EQ(Time::timeScale, 0.0f);
    world.SetApplicationPause(true);
    // Coming back gives the time scale back although the page is still open. The callback stays
    // pending until the page is closed.
    world.SetApplicationPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_FALSE(ads->startAds);
    EXPECT_EQ(calls, 0);
    CloseWhenPossible();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
}

TEST_F(AdsRig, DestroyingTheServiceNeverLeavesTheGameFrozen) {
    ReadyAds();
    Time::timeScale = 1.4f;
    ads->ShowAdsInterstitial([] {});
    Run(0.6f);
    ASSERT_EQ(Time::timeScale, 0.0f);
    // With the service gone nothing is left to handle the close, so its removal must itself undo
    // the freeze.
    engine::Destroy(ads->gameObject());
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    EXPECT_FALSE(Ads::instance);
}

// The pairs 4001/4000 and 2001/2000 pin the limits: above 4000 MB is the fastest mode, above 2000
// up to and including 4000 is the optimal one, and the rest, 0 included, falls to the last.
TEST(AdsLoadingMode, ChosenBySystemMemory) {
    struct Case {
        int mb;
        engine::AdLoadingMode mode;
    };
    for (const Case& c :
         {Case{8000, engine::AdLoadingMode::FastestRequests},
          Case{4001, engine::AdLoadingMode::FastestRequests}, Case{4000, engine::AdLoadingMode::Optimal},
          Case{2001, engine::AdLoadingMode::Optimal}, Case{2000, engine::AdLoadingMode::HighPerformance},
          Case{0, engine::AdLoadingMode::HighPerformance}}) {
        EXPECT_EQ(Ads::LoadingModeFor(c.mb), c.mode) << c.mb << " MB";
    }
}

TEST_F(AdsRig, BannerUsesTheStandardViewWhenReadyAndFollowsCityEvents) {
    MakeAds();
    ads->ShowBanner();  // no views before the manager exists: nothing happens
    EXPECT_EQ(ads->standartBannerView, nullptr);
    // The first frame creates both views, with the sizes and position set on the service.
    world.Frame(kStep);
    ASSERT_NE(ads->standartBannerView, nullptr);
    ASSERT_NE(ads->reserveBannerView, nullptr);
    EXPECT_EQ(ads->standartBannerView->Size(), ads->standartSize);
    EXPECT_EQ(ads->reserveBannerView->Size(), ads->reserveSize);
    EXPECT_EQ(ads->reserveBannerView->Position(), ads->position);

    ads->ShowBanner();  // the standard view has not loaded yet: the reserve one stands in
    EXPECT_TRUE(ads->reserveBannerView->IsActive());
    EXPECT_FALSE(ads->standartBannerView->IsActive());
    Run(1.2f);
    // Asking again after the 1 s load picks the standard view and turns the reserve one off, so
    // the two are not active together.
    ads->ShowBanner();
    EXPECT_TRUE(ads->standartBannerView->IsActive());
    EXPECT_FALSE(ads->reserveBannerView->IsActive());
}

TEST_F(AdsRig, TraceRecordsRequestsShowsAndCloses) {
    const std::string path = (data.path / "trace.jsonl").string();
    ASSERT_TRUE(engine::Trace::Open(path));
    ReadyAds();
    ads->ShowAdsInterstitial([] {});
    Run(0.6f);
    CloseWhenPossible();
    // No frame runs between these two calls, so the expected order holds only if the first ad is
    // traced as shown within its own call.
    ads->ShowAdsReward([] {});
    ads->ShowAdsReward([] {});  // refused: the first is on screen
    engine::Trace::Close();

    std::ifstream in(path);
    std::vector<std::string> what;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"event\":\"ad\"") == std::string::npos) {
            continue;
        }
        const auto k = line.find("\"kind\":\""), w = line.find("\"what\":\"");
        ASSERT_NE(k, std::string::npos) << line;
        ASSERT_NE(w, std::string::npos) << line;
        // Both markers are 8 characters long, so a value starts 8 past the match and runs to the
        // next quote. With "kind" found at 20, rewarded starts at 28, its closing quote is at 36
        // and the length is 8.
        what.push_back(line.substr(k + 8, line.find('"', k + 8) - k - 8) + " " +
                       line.substr(w + 8, line.find('"', w + 8) - w - 8));
    }
    // A refused request is still traced as requested first. The rewarded ad has no closed entry
    // because the trace ends while it is on screen.
    EXPECT_EQ(what, (std::vector<std::string>{"interstitial requested", "interstitial shown",
                                              "interstitial closed", "rewarded requested", "rewarded shown",
                                              "rewarded requested", "rewarded refused"}));
}

TEST_F(AdsRig, BannerWithoutFillShowsNothingAndHidesCleanly) {
    sdk->settings.fill = 0.0f;
    ReadyAds();
    Run(3.0f);  // loads keep failing
    ads->ShowBanner();
    // Visible is more than active: a view can be wanted and still have nothing loaded to draw.
    EXPECT_FALSE(ads->standartBannerView->IsVisible());
    EXPECT_FALSE(ads->reserveBannerView->IsVisible());
    EXPECT_EQ(engine::GameObject::Find("AdBanner"), nullptr);
    sdk->settings.fill = 1.0f;
    Run(1.2f);  // the reserve view, still wanted, appears once it has loaded
    EXPECT_TRUE(ads->reserveBannerView->IsVisible());
    EXPECT_NE(engine::GameObject::Find("AdBanner"), nullptr);
    ads->HidenBanner();
    // The frame lets the hiding take effect before the banner object is looked for.
    world.Frame(kStep);
    EXPECT_FALSE(ads->standartBannerView->IsActive());
    EXPECT_FALSE(ads->reserveBannerView->IsActive());
    EXPECT_EQ(engine::GameObject::Find("AdBanner"), nullptr);
}

// The time scale in force when an ad opens comes back when it closes, whatever it was: the city's
// slow motion, the shooter's action segments, an ordinary 1, the city's button hub.
TEST_F(AdsRig, AnAdGivesBackTheTimeScaleItFound) {
    // One service serves all eight rounds, so a scale remembered from an earlier round, such as
    // 0.5 when 0.3 is in force, would be caught.
    ReadyAds();
    for (const float scale : {0.5f, 0.3f, 1.0f, 1.4f}) {
        for (const bool rewarded : {false, true}) {
            SCOPED_TRACE(std::to_string(scale) + (rewarded ? " rewarded" : " interstitial"));
            Time::timeScale = scale;
            int calls = 0;
            if (rewarded) {
                ads->ShowAdsReward([&] { ++calls; });
                world.Frame(kStep);
            } else {
                ads->ShowAdsInterstitial([&] { ++calls; });
                // At scale 0.3 these 0.6 s would be only 0.18 s of scaled time.
                Run(0.6f);  // the short wait before an interstitial is in real time
            }
            ASSERT_NE(sdk->CurrentPage(), nullptr);
            EXPECT_EQ(Time::timeScale, 0.0f);
            // Outlasts both kinds, 2 s for the interstitial and 3 s for the rewarded ad, so the
            // callback is due once in either case.
            Run(3.2f);  // watched to the end
            CloseWhenPossible();
            EXPECT_EQ(calls, 1);
            EXPECT_FLOAT_EQ(Time::timeScale, scale);
            Run(sdk->settings.loadDelay + 0.2f);  // the next ad of the kind loads
        }
    }
}
