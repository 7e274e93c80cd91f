// The metro: the train that pulls in, the ride that takes the return point to the other line's
// station, the fade to the station's hub, the platform's edge, the moving floor; and the ticket
// barrier, paid once a ride from the wallet or with a rewarded ad watched to the end.
#include <gtest/gtest.h>

#include "city/core/CityPrefs.h"
#include "city/core/Wallet.h"
#include "city/story/MetroScript.h"
#include "city/story/MetroTicket.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/AdSdk.h"
#include "services/Ads.h"
#include "tests/city/story/StoryFixture.h"

using namespace engine;
using namespace storytest;

namespace {

// A platform along x: the edge at 0, the train's door at 10, the way out at 20, a lift at 30.
void Station() {
    content::flow::BuildFade();
    GameObject* train = GameObject::Create("Train");
    train->transform()->SetPosition({10, 0, 5});
    Animated(train, {"Idle", MetroScript::kArriveState, MetroScript::kLeaveState});
    GameObject* wall = GameObject::Create("Tunnel Wall");
    // The tests find the wall by this tag, through Tunnel().
    wall->SetTag("Finish");
    Animated(wall, {"Idle", MetroScript::kTunnelStill, MetroScript::kTunnelRushing});
    wall->AddComponent<AudioSource>()->playOnAwake = false;
    GameObject* callButton = GameObject::Create("Call Button");
    GameObject* arrival = GameObject::Create("Arrival");
    arrival->transform()->SetPosition({-40, 0, 0});
    // Pairs of trigger number and x. Number 4 is the edge, 2 the train's door, 3 the way out, and
    // 1, at -10, the approach that makes the train pull in.
    const std::pair<int, float> volumes[] = {{4, 0.0f}, {2, 10.0f}, {3, 20.0f}, {1, -10.0f}};
    for (const auto& [n, x] : volumes) {
        auto* m = Volume("Metro " + std::to_string(n), {x, 1, 0})->AddComponent<MetroScript>();
        m->trgNumber = n;
        // The four volumes work on the same train, button and arrival point, so what one of them
        // starts is visible to the others.
        m->Anim = train;
        m->button = callButton;
        m->Trans = arrival->transform();
    }
    GameObject* lift = GameObject::Create("Lift");
    lift->transform()->SetPosition({30, 0, 0});
    // The lift's script has no trigger volume and no number here; its test drives it by calling
    // func3 and func4 directly.
    auto* mover = lift->AddComponent<MetroScript>();
    mover->target = GameObject::Create("Lift Top")->transform();
    mover->target->SetPosition({30, 8, 0});
    // z = -20 is the free row behind the volumes that WalkTo uses.
    Player({0, 0, -20});
}

class MetroTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        SceneRegistry::Register("Station", [](Scene&) { Station(); });
    }
    // Along the row behind the volumes and then in, so that no other volume is swept on the way.
    void WalkTo(float x, float z = 0.0f) {
        Transform* p = GameObject::FindWithTag("dambul")->transform();
        // First straight back out of whatever volume the player is in, keeping x, then sideways
        // along the free row. Each leg gets a frame of its own; without them the move would be one
        // diagonal that could cross a neighbouring volume.
        p->SetPosition({p->Position().x, 0, -20});
        world.Frame(kStep);
        p->SetPosition({x, 0, -20});
        world.Frame(kStep);
        // No frame follows this last move, so the volume answers only when the caller runs the
        // world.
        p->SetPosition({x, 0, z});
    }
    static const Animator* TrainAnim() { return GameObject::Find("Train")->GetComponent<Animator>(); }
    static const Animator* Tunnel() { return GameObject::FindWithTag("Finish")->GetComponent<Animator>(); }
};

TEST_F(MetroTest, TheRideTakesTheReturnPointToTheOtherLinesStation) {
    struct Case {
        int city;
        bool moves;
        Vector3 expected;  // the station through setPos, which keeps z - 3 for the two lines
    };
    // setPos takes 3 off z for these two lines, so the 3624 expected for city 1 comes from a
    // station at z = 3627, and 1311 for city 2 from 1314. Cities 0 and 3 belong to neither line
    // and must leave the return point alone.
    const Case cases[] = {{1, true, {1078, 33, 3624}}, {2, true, {750, 21, 1311}}, {0, false, {}}, {3, false, {}}};
    for (const Case& c : cases) {
        // The save outlives the scenes, so each case starts from an unsaved state and a position
        // that matches no station. Otherwise city 0 would still show the result of city 2.
        save->setSaved(false);
        save->pos = {5, 6, 7};
        save->setLevel("DepiMetro");
        save->setCity(c.city);
        Enter("Station");
        WalkTo(10);
        Run(0.1f);
        EXPECT_EQ(save->saved, c.moves) << c.city;
        EXPECT_EQ(save->pos, c.moves ? c.expected : Vector3(5, 6, 7)) << c.city;
        // The ride goes whatever the line.
        EXPECT_TRUE(Playing(TrainAnim(), MetroScript::kLeaveState)) << c.city;
        EXPECT_TRUE(Playing(Tunnel(), MetroScript::kTunnelRushing)) << c.city;
        // As a child of the train the player is carried along by its animation.
        EXPECT_EQ(GameObject::FindWithTag("dambul")->transform()->Parent(), GameObject::Find("Train")->transform());
        // With its collider off, the door's volume cannot be entered a second time during the
        // ride.
        EXPECT_FALSE(GameObject::Find("Metro 2")->GetComponent<BoxCollider>()->Enabled());
    }
}

TEST_F(MetroTest, TheTrainPullsInWhenThePlayerComesAndAgainAfterTheRide) {
    Enter("Station");
    WalkTo(-10);
    Run(0.1f);
    EXPECT_TRUE(Playing(TrainAnim(), MetroScript::kArriveState));
    EXPECT_TRUE(Playing(Tunnel(), MetroScript::kTunnelStill));
    WalkTo(10);
    Run(0.1f);
    ASSERT_TRUE(Playing(TrainAnim(), MetroScript::kLeaveState));
    // 0.1 + 41.7 = 41.8 s into the ride the train is still leaving; by 42.2 s it has to be pulling
    // in again.
    Run(41.7f);
    EXPECT_TRUE(Playing(TrainAnim(), MetroScript::kLeaveState));
    Run(0.4f);
    EXPECT_TRUE(Playing(TrainAnim(), MetroScript::kArriveState));
    EXPECT_TRUE(Playing(Tunnel(), MetroScript::kTunnelStill));
    // The arrive state has been played twice by now, at the approach and after the ride, yet one
    // event is logged.
    EXPECT_EQ(Events("metroArrived").size(), 1u);
}

TEST_F(MetroTest, TheWayOutFadesAndLoadsTheStationsHubOnce) {
    Enter("Station");
    int hubs = 0;
    // The handler writes to a local of this test, so it is registered under an owner and taken off
    // again before the test returns. Left in place, a later scene load would write to a counter
    // that no longer exists.
    SceneManager::SceneLoaded().Add([&hubs](Scene* s, LoadSceneMode) { hubs += s->Name() == "DepiMetro"; }, this);
    WalkTo(20);
    Run(0.1f);
    EXPECT_TRUE(Playing(GameObject::FindWithTag("Mtecucich")->GetComponent<Animator>(), MetroScript::kFadeState));
    // Out and in again while the fade is still running: the second entry must neither restart the
    // wait nor queue another load.
    WalkTo(0, -20);
    Run(0.3f);
    WalkTo(20);
    Run(1.4f);
    EXPECT_EQ(Active(), "Station");
    // About 2.4 s after the first entry but only 1.8 s after the second, so the load is timed from
    // the first.
    Run(0.4f);
    // The hub is in, and may already have led on to the station it stands for.
    EXPECT_TRUE(Active() == "DepiMetro" || Active() == "Metro") << Active();
    // Gives a second load, had one been queued by the re-entry, time to arrive and be counted.
    Run(1.0f);
    EXPECT_EQ(hubs, 1);
    SceneManager::SceneLoaded().RemoveOwner(this);
}

TEST_F(MetroTest, ThePlatformsEdgeShowsTheTrainInPlaceOfTheButton) {
    Enter("Station");
    WalkTo(0);
    Run(0.1f);
    EXPECT_TRUE(GameObject::Find("Train")->ActiveSelf());
    // GameObject::Find passes over inactive objects, so an empty result here means hidden, not
    // destroyed; the button is found again once the player steps back.
    EXPECT_FALSE(GameObject::Find("Call Button"));
    WalkTo(0, -20);
    Run(0.1f);
    EXPECT_FALSE(GameObject::Find("Train"));
    EXPECT_TRUE(GameObject::Find("Call Button"));
}

TEST_F(MetroTest, TheLiftCarriesItsLoadToTheTopAndStops) {
    Enter("Station");
    GameObject* player = GameObject::FindWithTag("dambul");
    auto* body = player->GetComponent<Rigidbody>();
    // Made dynamic first, so that func3 switching it to kinematic and func4 switching it back can
    // both be seen.
    body->isKinematic = false;
    auto* lift = GameObject::Find("Lift")->GetComponent<MetroScript>();
    lift->func3();
    EXPECT_TRUE(body->isKinematic);
    Run(1.0f);
    EXPECT_NEAR(lift->transform()->Position().y, 5.0f, 0.3f);  // 5 m a second
    // Two seconds at 5 m/s would reach 10 m. The top is at 8 m, so the exact comparison below
    // shows that the lift stops on its target instead of overshooting it.
    Run(1.0f);
    EXPECT_EQ(lift->transform()->Position(), Vector3(30, 8, 0));  // not past the top
    lift->func4();
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(MetroTest, AStoredWayInPutsThePlayerAtTheArrival) {
    // Stored before the scene is entered, because the player is expected at the arrival point as
    // soon as the scene is up.
    PlayerPrefs::SetString(CityPrefs::Ashxar.name, "");
    Enter("Station");
    EXPECT_EQ(GameObject::FindWithTag("dambul")->transform()->Position(), Vector3(-40, 0, 0));
}

// The barrier: a trigger round a solid gate, with its panel.
class TicketTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        sdk = &world.Get<AdSdk>();
        // Back to the defaults first, then short times: an ad loads in 0.5 s, can be closed after
        // 0.5 s and counts as watched after 1 s. The close button has to come before the end of
        // the ad, or closing early could not be tested.
        sdk->settings = AdSdkSettings{};
        sdk->settings.loadDelay = 0.5f;
        sdk->settings.closeButtonDelay = 0.5f;
        sdk->settings.rewardedLength = 1.0f;
        SceneRegistry::Register("Barrier", [](Scene&) {
            GameObject* gate = Volume("Barrier", {0, 1, 0}, {4, 2, 4});
            gate->AddComponent<MetroTicket>()->panel = Hidden("Ticket Panel");
            Player({0, 0, -10});
        });
    }
    static MetroTicket* Ticket() {
        // Goes through the world's objects instead of using GameObject::Find, because a paid
        // barrier is inactive and Find would miss it.
        for (const auto& o : World::Current().Objects())
            if (auto* t = o->GetComponent<MetroTicket>()) return t;
        return nullptr;
    }
    static bool PanelShown() {
        for (const auto& o : World::Current().Objects())
            if (o->Name() == "Ticket Panel") return o->ActiveSelf();
        return false;
    }
    void Approach() {
        Enter("Barrier");
        // The middle of the 4 x 2 x 4 trigger; the short run after it lets the barrier notice the
        // player and open its panel.
        GameObject::FindWithTag("dambul")->transform()->SetPosition({0, 0, 0});
        Run(0.1f);
    }
    Ads* MakeAds() {
        auto* ads = GameObject::Create("Ads")->AddComponent<Ads>();
        ads->starInterstitialPanel = Hidden("Interstitial");
        ads->loadRewardPanel = Hidden("Load Panel");
        return ads;
    }
    void WatchTheAd(bool toTheEnd) {
        // To the end means 1.2 s of a 1 s ad. Otherwise the loop below stops at the first frame
        // with a close button, about 0.5 s in, which is too early for the reward.
        if (toTheEnd) Run(sdk->settings.rewardedLength + 0.2f);
        // The limit of 200 frames turns a button that never appears into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 200 && !sdk->CloseButtonVisible(); ++i) world.Frame(kStep);
        ASSERT_TRUE(sdk->PressClose());
        Run(0.2f);
    }
    AdSdk* sdk = nullptr;
};

TEST_F(TicketTest, ATicketBoughtWithExactly200LeavesNothingAndOpensTheBarrier) {
    Wallet::AddCoint(200);
    Approach();
    ASSERT_TRUE(PanelShown());
    Ticket()->BuyClick();
    EXPECT_EQ(Wallet::GetCoint(), 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Ticket()->gameObject()->ActiveSelf());
    // Paid once a ride: a second press (money in hand again) takes nothing.
    Wallet::AddCoint(500);
    // The ticket component still takes calls although its object is now inactive, so it has to
    // remember by itself that the ride is paid.
    Ticket()->BuyClick();
    EXPECT_EQ(Wallet::GetCoint(), 500);
    ASSERT_EQ(Events("ticketBought").size(), 1u);
    EXPECT_EQ(Events("ticketBought")[0]["by"], "wallet");
}

TEST_F(TicketTest, TooLittleMoneyTakesNothingAndThePanelStays) {
    // One short of the price of 200.
    Wallet::AddCoint(199);
    Approach();
    Ticket()->BuyClick();
    EXPECT_EQ(Wallet::GetCoint(), 199);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Ticket()->gameObject()->ActiveSelf());
    // Walking away closes it; coming back opens it again.
    GameObject::FindWithTag("dambul")->transform()->SetPosition({0, 0, -10});
    Run(0.1f);
    EXPECT_FALSE(PanelShown());
    GameObject::FindWithTag("dambul")->transform()->SetPosition({0, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(PanelShown());
}

TEST_F(TicketTest, AnAdWatchedToTheEndBuysTheTicketAndOneClosedEarlyBuysNothing) {
    // The ads are made before the barrier's scene is entered, and the test relies on them still
    // answering there.
    MakeAds();
    Approach();
    Run(sdk->settings.loadDelay + 0.2f);
    Ticket()->AdsClick();
    Run(0.1f);
    ASSERT_NE(sdk->CurrentPage(), nullptr);
    WatchTheAd(false);
    EXPECT_TRUE(Ticket()->gameObject()->ActiveSelf());
    EXPECT_TRUE(PanelShown());
    // An ad is used up once shown, so the next one needs its own 0.5 s to load before the button
    // can work.
    Run(sdk->settings.loadDelay + 0.2f);
    Ticket()->AdsClick();
    Run(0.1f);
    // A second press while that ad runs asks for nothing more.
    Ticket()->AdsClick();
    WatchTheAd(true);
    EXPECT_FALSE(Ticket()->gameObject()->ActiveSelf());
    // The ad pays for the ticket; the wallet stays out of it.
    EXPECT_EQ(Wallet::GetCoint(), 0);
    ASSERT_EQ(Events("ticketBought").size(), 1u);
    EXPECT_EQ(Events("ticketBought")[0]["by"], "ad");
}

}  // namespace
