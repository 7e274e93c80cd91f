// The "Services" scene as a player meets it: the prompt that leads to the review, the settings
// window, and the services that stay for the whole run.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/ServicesContent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/ReviewService.h"
#include "services/AnalyticsEvent.h"
#include "services/CheckConnect.h"
#include "services/ErrorListener.h"
#include "tests/services/ServicesRig.h"

using namespace engine;

namespace {

class ServicesSceneTest : public ServicesRig {
protected:
    // The base goes first, so the event hub is clear and default settings are in place before the
    // content is registered. TearDown undoes this in reverse.
    void SetUp() override {
        ServicesRig::SetUp();
        content::RegisterAll();
        InputSystem::Ensure();
    }
    void TearDown() override {
        SceneRegistry::Clear();
        ServicesRig::TearDown();
    }
    // Relies on Find passing over switched-off objects: a closed panel still exists but counts as
    // not shown.
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    // True only with a main camera whose three effects are all on, so a false result means that at
    // least one is off or there is no camera. A main camera must carry all three components, as
    // they are used without a null check.
    static bool EffectsOn() {
        Camera* camera = Camera::main();
        return camera && camera->GetComponent<Vignette>()->Enabled() &&
               camera->GetComponent<ColorFilter>()->Enabled() &&
               camera->GetComponent<BrightnessContrastGamma>()->Enabled();
    }
};

}  // namespace

TEST_F(ServicesSceneTest, APromptClosesIntoTheReviewAndTheSettingsSwitchTheLook) {
    World world;
    // Has to stay below the 0.5 s the script waits after ReviewButton, or the dialog would not be
    // open yet when it is checked.
    world.Get<ReviewService>().settings.requestDelay = 0.1f;
    SceneManager::LoadScene(content::kServicesScene);
    // The first frame carries out the scene change, and the second lets the new objects run.
    world.Frame(0.05f);
    world.Frame(0.05f);
    EXPECT_FALSE(Shown("RatePanel"));
    EXPECT_FALSE(EffectsOn());  // a fresh install is on low

    // Play returns true only if the script finished without an error. Each step starts from the
    // screen the last one left, so ASSERT ends the test at the first failure.
    ASSERT_TRUE(Play(world, "tap ThanksOk\nwait 0.2\n"));
    EXPECT_TRUE(Shown("RatePanel"));
    ASSERT_TRUE(Play(world, "tap ReviewButton\nwait 0.5\n"));
    EXPECT_FALSE(Shown("RatePanel"));
    EXPECT_TRUE(world.Get<ReviewService>().DialogOpen());
    ASSERT_TRUE(Play(world, "tap ReviewStar5\nwait 0.1\ntap ReviewSubmit\nwait 2\n"));
    EXPECT_FALSE(world.Get<ReviewService>().DialogOpen());
    // Exactly one review, carrying the star that was tapped.
    EXPECT_EQ(world.Get<ReviewService>().Submitted(), std::vector<int>{5});

    ASSERT_TRUE(Play(world, "tap SettingsButton\nwait 0.2\ntap GraphicsHigh\nwait 0.1\n"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_TRUE(EffectsOn());
    ASSERT_TRUE(Play(world, "tap SettingsClose\nwait 0.1\n"));
    EXPECT_FALSE(Shown("SettingsPanel"));

    // The next scene starts on high.
    SceneManager::LoadScene(content::kServicesScene);
    world.Frame(0.05f);
    world.Frame(0.05f);
    EXPECT_TRUE(EffectsOn());
}

TEST_F(ServicesSceneTest, TheReporterCheckAndAnalyticsComeOnceWithTheFirstSceneAndStay) {
    World world;
    auto& analytics = world.Get<AnalyticsSdk>();
    // Each scene runs for ten frames of 0.05 s, or 0.5 s, so a 0.1 s check ends while the first
    // scene is still up.
    analytics.settings.checkDelay = 0.1f;
    SceneManager::LoadScene("Consent");
    for (int i = 0; i < 10; ++i) world.Frame(0.05f);
    SceneManager::LoadScene(content::kServicesScene);
    for (int i = 0; i < 10; ++i) world.Frame(0.05f);
    // Loading the same scene again would show a service that is created with each load.
    SceneManager::LoadScene(content::kServicesScene);
    for (int i = 0; i < 10; ++i) world.Frame(0.05f);
    // A count of 1 rules out both failures: 0 would mean the service went with its scene, 2 or
    // more that a later load added another.
    EXPECT_EQ(FindObjectsOfType<ErrorListener>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<CheckConnect>().size(), 1u);
    ASSERT_EQ(FindObjectsOfType<AnalyticsEvent>().size(), 1u);
    EXPECT_TRUE(FindObjectOfType<AnalyticsEvent>()->init);
    // Three scene loads still send a single event. ASSERT also protects the access to the first
    // element below.
    ASSERT_EQ(analytics.Sent().size(), 1u);
    EXPECT_NE(analytics.Sent()[0].find("\"event\":\"StartGame\""), std::string::npos);
    // No probe addresses by default: nothing is probed and no panel shows.
    EXPECT_FALSE(FindObjectOfType<CheckConnect>()->Probing());
    EXPECT_FALSE(Shown("NoConnectionPanel"));
    EXPECT_EQ(world.Get<NetClient>().Pending(), 0u);
}
