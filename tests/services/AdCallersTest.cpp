/*
 * Runs the components that ask for ads against the ad SDK, stepped in simulated time. The rig
 * keeps the delays short: a load or a close button takes 1 s and a rewarded ad 3 s, and those
 * figures set the lengths of several Run() calls. Requests counts interstitials through the
 * service's activity event, while the other tests look at the wallet, the banner and the animator.
 */
#include <gtest/gtest.h>

#include "city/core/Wallet.h"
#include "platform/anim/Animator.h"
#include "services/AdsBanner.h"
#include "services/AdsReward.h"
#include "services/AdsTimer.h"
#include "services/MyAd.h"
#include "tests/services/AdsRig.h"

using engine::AdKind;
using engine::Time;

namespace {

// Counts what the service is asked for.
struct Requests {
    int interstitials = 0;
    explicit Requests() {
        // Registered with this as owner and removed in the destructor; otherwise the lambda would
        // write to a dead local in a later test.
        Ads::Activity.Add(
            [this](AdKind k, const std::string& what) {
                if (k == AdKind::Interstitial && what == "requested") {
                    ++interstitials;
                }
            },
            this);
    }
    ~Requests() { Ads::Activity.RemoveOwner(this); }
};

}  // namespace

TEST_F(AdsRig, TimerAsksEveryFiftySecondsOfGameTime) {
    ReadyAds();
    Requests requests;
    engine::GameObject::Create("Timer")->AddComponent<AdsTimer>();
    Run(49.0f);
    EXPECT_EQ(requests.interstitials, 0);
    Run(1.7f);  // past 50 s, the ad is up after its short wait
    EXPECT_EQ(requests.interstitials, 1);
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    Run(20.0f);  // the game is frozen: the clock stands still while the ad is shown
    EXPECT_EQ(requests.interstitials, 1);
    CloseWhenPossible();
    // 20 s frozen plus 49 s is well past 50, so a second request here would mean the clock had run
    // on under the ad.
    Run(49.0f);
    EXPECT_EQ(requests.interstitials, 1);
    Run(1.5f);
    EXPECT_EQ(requests.interstitials, 2);
}

TEST_F(AdsRig, TimerChainSurvivesARequestMadeWhileAnotherAdRuns) {
    ReadyAds();
    Requests requests;
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<AdsTimer>();
    timer->timer = 5;
    world.Frame(kStep);
    timer->CancelInvoke("AdsTime");  // the timer comes due now, while a long rewarded ad is up
    ads->ShowAdsReward([] {});
    world.Frame(kStep);
    timer->AdsTime();
    EXPECT_EQ(requests.interstitials, 1);
    Run(3.2f);
    CloseWhenPossible();
    Run(5.2f);  // the chain went on: the next request came
    EXPECT_EQ(requests.interstitials, 2);
}

TEST_F(AdsRig, RewardButtonPaysThreeHundredOnlyForAFullWatch) {
    ReadyAds();
    auto* button = engine::GameObject::Create("MoneyButton")->AddComponent<AdsReward>();
    int walletUpdates = 0;
    GlobalEvent::updateWallet.Add([&] { ++walletUpdates; });

    button->ShowAds();
    world.Frame(kStep);
    // Past the 1 s close delay but short of the 3 s length, so the ad can be closed without
    // earning.
    Run(1.2f);
    CloseWhenPossible();  // closed early
    EXPECT_EQ(Wallet::GetCoint(), 0);
    EXPECT_EQ(walletUpdates, 0);

    // Time for the next ad to load, which takes 1 s.
    Run(1.5f);
    button->ShowAds();
    world.Frame(kStep);
    Run(3.2f);
    CloseWhenPossible();
    EXPECT_EQ(Wallet::GetCoint(), 300);
    EXPECT_EQ(walletUpdates, 1);
}

TEST_F(AdsRig, BannerHiddenDuringMiniGamesWhileEnabled) {
    ReadyAds();
    auto* go = engine::GameObject::Create("Banner");
    go->AddComponent<AdsBanner>();
    engine::BannerView* standard = ads->standartBannerView;
    ASSERT_NE(standard, nullptr);
    ASSERT_TRUE(standard->IsReady());

    struct Step {
        engine::Event<>* event;
        bool shown;
    };
    for (const Step& s : {Step{&GlobalEvent::startGame, true}, Step{&GlobalEvent::startMiniGame, false},
                          Step{&GlobalEvent::endMiniGame, true}, Step{&GlobalEvent::startMiniGame, false}}) {
        s.event->Invoke();
        EXPECT_EQ(standard->IsVisible(), s.shown);
    }
    // The last step left the banner hidden, so if it still listened, startGame would show it
    // again.
    go->SetActive(false);  // a disabled banner component no longer listens
    GlobalEvent::startGame.Invoke();
    EXPECT_FALSE(standard->IsActive());
    EXPECT_TRUE(GlobalEvent::startGame.Empty());
}

TEST_F(AdsRig, PromotionStartsAfterTwentySecondsUntilAcknowledged) {
    for (int run = 0; run < 2; ++run) {
        engine::World w;
        auto* promo = engine::GameObject::Create("Promotion");
        auto* anim = promo->AddComponent<engine::Animator>();
        anim->SetEnabled(false);
        auto* my = engine::GameObject::Create("MyAd")->AddComponent<MyAd>();
        my->MyAdsTrue = promo;
        // Run() steps the fixture's world, so w is stepped by hand: 380 frames of 0.05 s are 19 s,
        // and 40 more reach 21 s.
        for (int i = 0; i < 19 * 20; ++i) {
            w.Frame(kStep);
        }
        EXPECT_FALSE(anim->Enabled());
        for (int i = 0; i < 2 * 20; ++i) {
            w.Frame(kStep);
        }
        EXPECT_EQ(anim->Enabled(), run == 0) << "run " << run;
        if (run == 0) {
            // Leaves a stored key that outlives this world, so the second run keeps the animator
            // off.
            my->ad();
        }
    }
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(MyAd::kKey));
}
