// The small pieces of the flow: resources brought in after the start, objects held back a while,
// the city intro once per install, one surviving Instance, the video events.
#include <gtest/gtest.h>

#include "city/core/CityPrefs.h"
#include "city/flow/AsyncLoad.h"
#include "city/flow/CityStart.h"
#include "city/flow/Enabler.h"
#include "city/flow/Instance.h"
#include "city/flow/StartVideo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Template.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

TEST_F(FlowFixture, TreesThenRocksArriveOnceEachAfterTheStart) {
    Templates::Register("TreeGroup", [](GameObject&) {});
    Templates::Register("RockGroup", [](GameObject&) {});
    SceneRegistry::Register("Field", [](Scene&) { GameObject::Create("Loader")->AddComponent<AsyncLoad>(); });
    // Zero seconds, so that the single frame below is the first one the loader sees and the moment
    // before the trees arrive can be checked.
    Enter("Field", 0.0f);
    world.Frame(kStep);  // built and started: both requests are still on their way
    EXPECT_EQ(GameObject::Find("TreeGroup"), nullptr);
    Run(0.1f);
    EXPECT_NE(GameObject::Find("TreeGroup"), nullptr);
    Run(3.0f);
    int trees = 0, rocks = 0;
    // Find would be content with one match, so the objects are counted: a second copy would make
    // the count 2.
    for (const auto& go : world.Objects()) {
        trees += go->Name() == "TreeGroup";
        rocks += go->Name() == "RockGroup";
    }
    EXPECT_EQ(trees, 1);
    EXPECT_EQ(rocks, 1);
}

TEST_F(FlowFixture, EnablerHoldsItsObjectsBackForItsSeconds) {
    GameObject* button = GameObject::Create("Button");
    auto* hold = GameObject::Create("Hold")->AddComponent<Enabler>();
    hold->seconds = 1.5f;
    hold->enable = {Ref<GameObject>(button)};
    world.Frame(kStep);
    // Nothing in the test hides the button, so it is the Enabler that has switched it off by the
    // first frame.
    EXPECT_FALSE(button->ActiveSelf());
    // 1 + 26 frames make 1.35 s, still short of 1.5 s; the 6 frames of the next Run bring it to
    // 1.65 s, past the end of the hold.
    Run(1.3f);
    EXPECT_FALSE(button->ActiveSelf());
    Run(0.3f);
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(FlowFixture, TheCityIntroPlaysOnTheFirstCityStartOnly) {
    SceneRegistry::Register("Street", [](Scene&) {
        GameObject* timeline = GameObject::Create("Intro Timeline");
        timeline->SetActive(false);
        GameObject::Create("Start")->AddComponent<CityStart>()->CityStartTimeLine = timeline;
    });
    int videos = 0, ends = 0;
    // Both counters listen from before the two city visits, so the totals of 1 at the end also
    // show that the visits raised neither event. The fixture's TearDown drops these handlers,
    // which refer to locals of this test.
    GlobalEvent::startVideo.Add([&] { ++videos; });
    GlobalEvent::endVideo.Add([&] { ++ends; });
    for (bool first : {true, false}) {
        Enter("Street");
        // The scene builds the timeline inactive on both visits, and Find passes over inactive
        // objects, so finding it means that CityStart switched it on.
        EXPECT_EQ(GameObject::Find("Intro Timeline") != nullptr, first);
        EXPECT_TRUE(PlayerPrefs::HasKey(CityPrefs::CityStart.name));
    }
    // The video events follow a StartVideo's object.
    GameObject* clip = GameObject::Create("Clip");
    // No frame runs from here to the checks: adding the component raises startVideo and
    // deactivating its object raises endVideo, both at once.
    clip->AddComponent<StartVideo>();
    clip->SetActive(false);
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(FlowFixture, OneInstanceSurvivesSceneLoads) {
    SceneRegistry::Register("A", [](Scene&) { GameObject::Create("Keeper A")->AddComponent<Instance>(); });
    SceneRegistry::Register("B", [](Scene&) { GameObject::Create("Keeper B")->AddComponent<Instance>(); });
    Enter("A");
    Enter("B");
    EXPECT_NE(GameObject::Find("Keeper A"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper B"), nullptr);
    EXPECT_EQ(Instance::instance.Get()->gameObject()->Name(), "Keeper A");
    // The fixture resets SaveSystem::instance but not this static, which would otherwise carry
    // over into the next test.
    Instance::instance = {};
}

}  // namespace
