/*
 * Tests the consent screen together with the ad service, without scripted input: the tests call
 * the screen's handlers directly and read the result from the mediation layer, the preferences and
 * the active scene. Accepting must reach all three, while declining must leave them unchanged. The
 * saved answer then decides whether a later start asks again.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "services/GDRP.h"
#include "tests/services/AdsRig.h"

using engine::AdConsent;
using engine::CcpaStatus;
using engine::GameObject;

namespace {

class ConsentTest : public AdsRig {
protected:
    void SetUp() override {
        AdsRig::SetUp();
        // Gives the screen a scene to move on to; without the registration the switch to DepiStart
        // would have no target.
        engine::SceneRegistry::Register("DepiStart", [](engine::Scene&) { GameObject::Create("Hub"); });
    }
    void TearDown() override {
        engine::SceneRegistry::Clear();
        AdsRig::TearDown();
    }
    // The first scene: the ad service beside the consent screen with its two panels.
    GDRP* MakeConsentScreen() {
        MakeAds();
        panel = GameObject::Create("GdrpPanel");
        // Both panels start hidden, so a panel found active later was opened by the consent
        // screen.
        panel->SetActive(false);
        exitPanel = GameObject::Create("CloseGamePanel");
        exitPanel->SetActive(false);
        auto* gdrp = GameObject::Create("GDRP")->AddComponent<GDRP>();
        gdrp->gdrpPanel = panel;
        gdrp->closeGamePanel = exitPanel;
        return gdrp;
    }
    GameObject* panel = nullptr;
    GameObject* exitPanel = nullptr;
};

}  // namespace

TEST_F(ConsentTest, NothingIsAgreedUntilThePlayerAccepts) {
    GDRP* gdrp = MakeConsentScreen();
    Run(2.0f);  // the service starts and the mediation manager is built meanwhile
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->UserConsent(), AdConsent::Unknown);
    EXPECT_EQ(sdk->Ccpa(), CcpaStatus::Unknown);

    gdrp->Close();  // "decline" asks whether to leave the game
    EXPECT_TRUE(exitPanel->ActiveSelf());
    gdrp->Return();
    EXPECT_FALSE(exitPanel->ActiveSelf());
    Run(0.5f);
    EXPECT_EQ(sdk->UserConsent(), AdConsent::Unknown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDRP", 0), 0);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "DepiStart");

    gdrp->AcceptGDRP();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDRP", 0), 1);
    EXPECT_EQ(sdk->UserConsent(), AdConsent::Granted);
    EXPECT_EQ(sdk->Ccpa(), CcpaStatus::OptInSale);
    EXPECT_FALSE(panel->ActiveSelf());
    // The answer is stored and passed on inside AcceptGDRP, but the change of scene is checked
    // only after a frame.
    world.Frame(kStep);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "DepiStart");
    EXPECT_TRUE(Ads::instance);  // the service outlives the first scene
}

TEST_F(ConsentTest, StartsWithTheSavedAnswer) {
    struct Case {
        int saved;
        bool straightOn;
    };
    // Only a saved 1 counts as consent. The value 2 shows that being nonzero is not enough: the
    // panel comes up and the layer stays at Unknown, just as for 0.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        engine::World w;  // a fresh start of the game over the same saved preferences
        engine::AdSdk& layer = w.Get<engine::AdSdk>();
        engine::PlayerPrefs::SetInt("GDRP", c.saved);
        MakeConsentScreen();
        for (int i = 0; i < 5; ++i) {
            // Steps the new world directly, since the fixture's own world is a different one.
            w.Frame(kStep);
        }
        EXPECT_EQ(engine::SceneManager::ActiveSceneName() == "DepiStart", c.straightOn) << c.saved;
        EXPECT_EQ(layer.UserConsent(), c.straightOn ? AdConsent::Granted : AdConsent::Unknown) << c.saved;
        if (!c.straightOn) {
            EXPECT_TRUE(panel->ActiveSelf()) << c.saved;
        }
    }
}
