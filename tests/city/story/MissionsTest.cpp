// Waypoint missions: points that move the marker on, a last point that completes the mission for
// good; the countdown in whole seconds, its failure at 0, and its end when its mission is done.
#include <gtest/gtest.h>

#include "city/story/MissionSystem.h"
#include "city/story/Timeing.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "tests/city/story/StoryFixture.h"

using namespace engine;
using namespace storytest;

namespace {

// Both street points and the countdown carry this ID. That is what ties them together: the last
// point stores the mission as done under MissionSystem::Key(7), the earlier point then stays
// silent, and the countdown for the same ID stops.
constexpr int kMission = 7;

// Two points of one mission along the street, and a countdown of `seconds` for it.
void Street(float seconds) {
    WaypointMarkerHud* hud = Hud();
    GameObject* last = Volume("Bridge", {20, 1, 0});
    GameObject* first = Volume("Crossing", {10, 1, 0});
    for (GameObject* point : {first, last}) {
        auto* m = point->AddComponent<MissionSystem>();
        m->manager = hud;
        m->missionID = kMission;
        // Each point shows its own hidden object when reached, "Crossing Reached" or "Bridge
        // Reached", so the tests can tell which of the two answered.
        m->grvacq = Hidden((point->Name() + " Reached").c_str());
        m->soundSfx = point->AddComponent<AudioSource>();
        m->soundSfx->playOnAwake = false;
    }
    // Only the crossing gets a dst. A point with one passes the marker on to it; a point without
    // one, like the bridge, is the last and completes the mission.
    first->GetComponent<MissionSystem>()->dst = last->transform();
    // The HUD shows the way to the first point, as the story's call would have set it.
    hud->markers[0].Hide = false;
    hud->markers[0].m_Target = first->transform();

    auto* canvas = ui::UIBuilder::CreateCanvas("HUD");
    GameObject* label = ui::UIBuilder::CreateText(canvas->gameObject(), "Time Text", "", 30)->gameObject();
    // The tests read from this animator whether the label is being shown or hidden, so it needs
    // both of the countdown's states.
    Animated(label, {"Idle", Timeing::kShowState, Timeing::kHideState});
    auto* timer = GameObject::Create("Countdown")->AddComponent<Timeing>();
    timer->manager = hud;
    timer->timeText = label;
    timer->MissionFailed = Hidden("Mission Failed");
    timer->missionTime = seconds;
    timer->missionID = kMission;
}

class MissionsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        SceneRegistry::Register("Mission Street", [](Scene&) {
            Street(100.0f);
            Player({0, 0, 0});
        });
    }
    static GameObject* ObjectNamed(const std::string& name) {
        // Inactive objects are found too, which GameObject::Find does not do. The reached signs,
        // the time label and the failure panel are hidden for much of each test.
        for (const auto& o : World::Current().Objects())
            if (o->Name() == name) return o.get();
        return nullptr;
    }
    // Refers into the HUD of the current scene, so it has to be fetched again after each Enter.
    static WaypointMarker& Marker() { return GameObject::Find("Markers")->GetComponent<WaypointMarkerHud>()->markers[0]; }
    static Timeing* Timer() { return GameObject::Find("Countdown")->GetComponent<Timeing>(); }
    static std::string Label() { return ObjectNamed("Time Text")->GetComponent<ui::Text>()->text; }
    // Only places the player; the point answers during the next Run.
    static void WalkTo(float x) { GameObject::FindWithTag("dambul")->transform()->SetPosition({x, 0, 0}); }
};

TEST_F(MissionsTest, EachPointMovesTheMarkerOnAndTheLastCompletesTheMissionForGood) {
    Enter("Mission Street");
    // Every point hides the marker when it starts; the story's call shows it again.
    EXPECT_TRUE(Marker().Hide);
    Marker().Hide = false;
    Marker().m_Target = GameObject::Find("Crossing")->transform();
    // Started here so that the last point has a running countdown to stop.
    Timer()->StartMission();
    WalkTo(10);
    Run(0.1f);
    EXPECT_TRUE(ObjectNamed("Crossing Reached")->ActiveSelf());
    EXPECT_FALSE(Marker().Hide);
    EXPECT_EQ(Marker().m_Target.Get()->gameObject()->Name(), "Bridge");
    // Reaching the crossing stores nothing and leaves the clock running, because it has a further
    // point to lead to.
    EXPECT_EQ(PlayerPrefs::GetInt(MissionSystem::Key(kMission)), 0);
    EXPECT_TRUE(Timer()->missionStarted);

    WalkTo(20);
    Run(0.1f);
    EXPECT_TRUE(ObjectNamed("Bridge Reached")->ActiveSelf());
    EXPECT_TRUE(Marker().Hide);
    EXPECT_EQ(PlayerPrefs::GetInt(MissionSystem::Key(kMission)), 1);
    EXPECT_EQ(GameObject::Find("Bridge")->GetComponent<MissionSystem>()->isCompleted, 1);
    // Done before the time ran out: the countdown stops and never fails.
    EXPECT_FALSE(Timer()->missionStarted);
    // The label plays its hide state before it is switched off, so it gets a second to finish.
    Run(1.0f);
    EXPECT_FALSE(ObjectNamed("Time Text")->ActiveSelf());

    // The earlier point no longer answers either.
    ObjectNamed("Crossing Reached")->SetActive(false);
    WalkTo(0);
    Run(0.1f);
    WalkTo(10);
    Run(0.1f);
    EXPECT_FALSE(ObjectNamed("Crossing Reached")->ActiveSelf());
    EXPECT_TRUE(Marker().Hide);

    ASSERT_EQ(Events("missionStarted").size(), 1u);
    // The event carries the full time of the mission, not what was left of it.
    EXPECT_EQ(Events("missionStarted")[0]["countdown"], 100.0);
    ASSERT_EQ(Events("missionCompleted").size(), 1u);
    EXPECT_EQ(Events("missionCompleted")[0]["id"], kMission);
    EXPECT_TRUE(Events("missionFailed").empty());
}

TEST_F(MissionsTest, AMissionStoredAsCompletedIgnoresThePlayer) {
    // Stored before the scene is entered, as if the mission had been finished in an earlier
    // session.
    PlayerPrefs::SetInt(MissionSystem::Key(kMission), 1);
    Enter("Mission Street");
    // Shown and aimed at the crossing, so that a point which wrongly answered would either move
    // the marker or hide it.
    Marker().Hide = false;
    Marker().m_Target = GameObject::Find("Crossing")->transform();
    for (float x : {10.0f, 20.0f}) {
        WalkTo(x);
        Run(0.1f);
    }
    EXPECT_FALSE(ObjectNamed("Crossing Reached")->ActiveSelf());
    EXPECT_FALSE(ObjectNamed("Bridge Reached")->ActiveSelf());
    EXPECT_FALSE(Marker().Hide);  // left as the story had it
    EXPECT_EQ(Marker().m_Target.Get()->gameObject()->Name(), "Crossing");
    EXPECT_TRUE(Events("missionCompleted").empty());
}

TEST_F(MissionsTest, ThePlayerIsKnownByTheWalkersNameOrEitherTag) {
    struct Case {
        const char* name;
        const char* tag;
        bool reaches;
    };
    // The first row passes on the name alone, the next two on the tag alone; the last has neither
    // and must not reach the point.
    const Case cases[] = {{"ThirdPersonController (Player)", "Untagged", true},
                          {"Walker", "dambul", true},
                          {"Walker", "Player", true},
                          {"Walker", "Vehicle", false}};
    for (const Case& c : cases) {
        // The case before this one may have completed the mission. Its stored 1 would keep the
        // point from answering, and would make the vehicle's row read as reached.
        PlayerPrefs::DeleteKey(MissionSystem::Key(kMission));
        // Registered again for each case, with the case copied into the builder.
        SceneRegistry::Register("Mission Point", [c](Scene&) {
            Street(100.0f);
            // The walker starts inside the bridge's volume at x = 20, so entering the scene is
            // enough to reach the last point and no step is needed.
            GameObject* walker = Player({20, 0, 0}, c.tag);
            walker->SetName(c.name);
        });
        Enter("Mission Point");
        EXPECT_EQ(PlayerPrefs::GetInt(MissionSystem::Key(kMission)), c.reaches ? 1 : 0) << c.name << " " << c.tag;
    }
}

TEST_F(MissionsTest, TheCountdownShowsWholeSecondsAndFailsAtZero) {
    Enter("Mission Street");
    EXPECT_FALSE(ObjectNamed("Time Text")->ActiveSelf());
    EXPECT_FALSE(ObjectNamed("Mission Failed")->ActiveSelf());
    Marker().Hide = false;
    Timer()->StartMission();
    EXPECT_TRUE(ObjectNamed("Time Text")->ActiveSelf());
    EXPECT_EQ(Label(), "100");
    EXPECT_TRUE(Playing(ObjectNamed("Time Text")->GetComponent<Animator>(), Timeing::kShowState));
    world.Frame(kStep);
    EXPECT_EQ(Label(), "100");  // 99.95 left
    // 0.05 + 0.5 = 0.55 s gone leaves 99.45, which rounds down to 99.
    Run(0.5f);
    EXPECT_EQ(Label(), "99");  // 99.45 left
    // 97.55 s gone leaves 2.45, shown as 2. Another 2.5 s brings the total to 100.05 s, just past
    // the end.
    Run(97.0f);
    EXPECT_EQ(Label(), "2");
    EXPECT_FALSE(ObjectNamed("Mission Failed")->ActiveSelf());
    Run(2.5f);
    EXPECT_FALSE(Timer()->missionStarted);
    EXPECT_EQ(Label(), "0");
    EXPECT_FALSE(ObjectNamed("Time Text")->ActiveSelf());
    EXPECT_TRUE(ObjectNamed("Mission Failed")->ActiveSelf());
    EXPECT_TRUE(Marker().Hide);
    ASSERT_EQ(Events("missionFailed").size(), 1u);
    EXPECT_EQ(Events("missionFailed")[0]["id"], kMission);
}

TEST_F(MissionsTest, WholeSecondsRoundHalvesUpAndNeverGoBelowZero) {
    // Halves go up, so 99.5 still reads 100 and 0.5 reads 1, while 0.49 already reads 0. The label
    // can thus show 0 for up to half a second before the mission fails. Below zero the text stays
    // at 0, without a minus sign.
    const std::pair<float, const char*> cases[] = {{100.0f, "100"}, {99.5f, "100"}, {99.49f, "99"}, {0.5f, "1"},
                                                   {0.49f, "0"},    {0.0f, "0"},    {-0.3f, "0"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Timeing::WholeSeconds(seconds), text) << seconds;
}

TEST_F(MissionsTest, EndMissionStopsTheCountdownWithoutFailing) {
    Enter("Mission Street");
    Timer()->StartMission();
    Run(3.0f);
    Timer()->EndMission();
    EXPECT_TRUE(Playing(ObjectNamed("Time Text")->GetComponent<Animator>(), Timeing::kHideState));
    // Twice the length of the countdown: one that was still running would have failed long before.
    Run(200.0f);
    EXPECT_FALSE(ObjectNamed("Mission Failed")->ActiveSelf());
    EXPECT_TRUE(Events("missionFailed").empty());
}

TEST_F(MissionsTest, AHudWithoutMarkersIsLeftAloneAtTheStartAndToldOnceWhenNeeded) {
    SceneRegistry::Register("No Markers", [](Scene&) {
        // The HUD exists but its list of markers is empty, which is a different case from having
        // no HUD at all.
        auto* hud = GameObject::Create("Empty HUD")->AddComponent<WaypointMarkerHud>();
        for (const char* name : {"A", "B"}) {
            auto* m = Volume(name, {name[0] == 'A' ? 10.0f : 20.0f, 1, 0})->AddComponent<MissionSystem>();
            m->manager = hud;
            m->missionID = 3;
        }
        // Linked after the loop, because B does not exist yet while A is being set up.
        GameObject::Find("A")->GetComponent<MissionSystem>()->dst = GameObject::Find("B")->transform();
        Player({0, 0, 0});
    });
    Enter("No Markers");
    // Each point hides the marker when it starts; with no marker to hide, that must pass without a
    // warning.
    EXPECT_TRUE(warnings.empty());
    for (float x : {10.0f, 20.0f}) {
        WalkTo(x);
        Run(0.1f);
    }
    // Progress does not depend on the HUD: the mission is completed and stored even though no
    // marker could be moved.
    EXPECT_EQ(PlayerPrefs::GetInt(MissionSystem::Key(3)), 1);
    int told = 0;
    for (const auto& w : warnings) told += w.find("has no markers") != std::string::npos;
    // A had to move a marker and B had to hide one, yet the two together produce a single warning.
    EXPECT_EQ(told, 1);
}

}  // namespace
