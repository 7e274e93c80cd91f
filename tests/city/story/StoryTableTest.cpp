// What "currentXP" unlocks where the home and the city start, and the steps that raise it:
// Diana on her stool and the phone in the home, the calls and the mission button in the city,
// and the desert's way into the shooting level.
#include <gtest/gtest.h>

#include <optional>

#include "city/core/CityPrefs.h"
#include "city/story/GirlSaveSystem.h"
#include "city/story/Mission2.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/city/story/StoryFixture.h"

using namespace engine;
using namespace storytest;

namespace {

// Deletes the key before writing, so an empty optional leaves the counter truly absent rather than
// stored as 0. The tables below use both, because a first launch has no key at all.
void SetXP(std::optional<int> xp) {
    PlayerPrefs::DeleteKey(CityPrefs::CurrentXP.name);
    if (xp) PlayerPrefs::SetInt(CityPrefs::CurrentXP.name, *xp);
}

class StoryTableTest : public StoryFixture {
protected:
    // The scenes are registered as builders, so every load makes its objects afresh. The table
    // tests rely on this: they load one scene several times in a row, and no row may see what the
    // row before it moved or switched on.
    void SetUp() override {
        StoryFixture::SetUp();
        SceneRegistry::Register("Story Home", [](Scene&) {
            auto* home = GameObject::Create("Home Story")->AddComponent<GirlSaveSystem>();
            home->anjatelTrig = Hidden("anjatelTrig");
            home->miacnelTrig = Hidden("miacnelTrig");
            home->Zang = Hidden("Zang");
            // Unlike the objects made with Hidden, this one starts shown, so the row for 1 proves
            // that the script itself turns it off.
            home->But = GameObject::Create("But");
            GameObject* girl = GameObject::Create("Girl");
            // A spot away from both stools, so a test can tell whether the script has moved her or
            // left her alone.
            girl->transform()->SetPosition({3, -1.3f, 2});
            Animated(girl, {"Idle", GirlSaveSystem::kSitState}, {GirlSaveSystem::kWalkBool});
            home->Girl = girl;
            home->CamAnim = Animated(GameObject::Create("Camera Rig"), {"Idle", GirlSaveSystem::kCameraState});
            auto* timeline = GameObject::Create("Timeline")->AddComponent<PlayableDirector>();
            // Off, so the director does not start by itself with the scene.
            timeline->playOnAwake = false;
            timeline->playableAsset = std::make_shared<TimelineAsset>();
            timeline->playableAsset->duration = 30.0;
            home->TimeLine = timeline;
        });
        SceneRegistry::Register("Story City", [](Scene&) {
            content::flow::BuildFade();
            // Far outside the desert's volume around the origin, so the calls and the waypoint can
            // be tested without setting off the shooting level.
            Player({0, 0, -20});
            GameObject* desert = Volume("Desert", {0, 1, 0}, {4, 2, 4});
            auto* m = desert->AddComponent<Mission2>();
            m->manager = Hud();
            // The tagged object must already exist here, since the result of the lookup is
            // dereferenced at once.
            m->mutbac = GameObject::FindWithTag("Mtecucich")->GetComponent<Animator>();
            m->Zang = Hidden("Zang");
            m->Zang2 = Hidden("Zang2");
            m->Mission_Button = Hidden("Mission_Button");
            m->Hud_Target = GameObject::Create("Hospital Door")->transform();
            m->ZangAudio = GameObject::Create("Ring")->AddComponent<AudioSource>();
        });
    }
    // Walks all of the world's objects and returns the first with this name, switched on or not,
    // or null if there is none.
    static GameObject* Inactive(const char* name) {
        for (const auto& o : World::Current().Objects())
            if (o->Name() == name) return o.get();
        return nullptr;
    }
    // Reads the object's own flag, not its parents', and a missing object counts as not shown.
    static bool IsShown(const char* name) {
        const GameObject* go = Inactive(name);
        return go && go->ActiveSelf();
    }
};

TEST_F(StoryTableTest, TheHomeShowsWhatTheCounterHasReached) {
    struct Case {
        std::optional<int> xp;
        bool calling;  // the phone rings: its volume and the phone on, the button off
        bool sitting;  // Diana on the stool, the hang-up volume on
    };
    // Absent and 0 must look the same. The phone rings at 1 only, while the stool scene holds at 2
    // and at the higher values too.
    const Case cases[] = {{std::nullopt, false, false}, {0, false, false}, {1, true, false},
                          {2, false, true},             {3, false, true},  {4, false, true}};
    for (const Case& c : cases) {
        SetXP(c.xp);
        Enter("Story Home");
        const std::string at = c.xp ? std::to_string(*c.xp) : "absent";
        EXPECT_EQ(IsShown("miacnelTrig"), c.calling) << at;
        EXPECT_EQ(IsShown("Zang"), c.calling) << at;
        EXPECT_EQ(IsShown("But"), !c.calling) << at;
        EXPECT_EQ(IsShown("anjatelTrig"), c.sitting) << at;
        const GameObject* girl = GameObject::Find("Girl");
        EXPECT_EQ(Playing(girl->GetComponent<Animator>(), GirlSaveSystem::kSitState), c.sitting) << at;
        if (c.sitting) {
            EXPECT_LT(Vec3::Distance(girl->transform()->LocalPosition(), GirlSaveSystem::kStoolPosition), 1e-4f) << at;
            EXPECT_NEAR(girl->transform()->LocalEulerAngles().y, 27.403f, 1e-2f) << at;
        } else {
            // Nothing should have touched her here, so the builder's position is compared exactly,
            // with no tolerance.
            EXPECT_EQ(girl->transform()->Position(), Vector3(3, -1.3f, 2)) << at;
        }
        EXPECT_EQ(GameObject::Find("Home Story")->GetComponent<GirlSaveSystem>()->currentXP, c.xp.value_or(0)) << at;
    }
}

TEST_F(StoryTableTest, SayingYesRaisesTheCounterAndDianaWalksToTheOtherStool) {
    SetXP(0);
    Enter("Story Home");
    auto* home = GameObject::Find("Home Story")->GetComponent<GirlSaveSystem>();
    home->GirlYes();
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 1);
    const Animator* girl = GameObject::Find("Girl")->GetComponent<Animator>();
    EXPECT_TRUE(girl->GetBool(GirlSaveSystem::kWalkBool));
    // The walk is bracketed: at 0.9 s she must not sit yet, and 0.2 s later, at 1.1 s, she must,
    // with the camera in its own state as well.
    Run(0.9f);
    EXPECT_FALSE(Playing(girl, GirlSaveSystem::kSitState));
    Run(0.2f);
    EXPECT_TRUE(Playing(girl, GirlSaveSystem::kSitState));
    EXPECT_TRUE(Playing(home->CamAnim.Get(), GirlSaveSystem::kCameraState));
    EXPECT_LT(Vec3::Distance(GameObject::Find("Girl")->transform()->LocalPosition(), GirlSaveSystem::kSecondStoolPosition), 1e-4f);
    home->save();
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 2);
    // Each raise reports one event carrying the new value, so 0 to 1 by GirlYes and 1 to 2 by save
    // give two. The size is asserted because the lines after it index the list.
    const auto progress = Events("storyProgress");
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0]["currentXP"], 1);
    EXPECT_EQ(progress[1]["currentXP"], 2);
    EXPECT_EQ(progress[1]["by"], "GirlSaveSystem.save");
    // The timeline is held and let go by the home's signals.
    home->TimeLine->Play();
    home->TimeLPause();
    EXPECT_EQ(home->TimeLine->state(), PlayState::Paused);
    home->TimeLPlay();
    EXPECT_EQ(home->TimeLine->state(), PlayState::Playing);
}

TEST_F(StoryTableTest, TheCityCallsAtTwoAndTheDoctorAtThree) {
    struct Case {
        std::optional<int> xp;
        bool diana;   // the phone rings 6 s after the start
        bool doctor;  // the doctor's call 5 s after the start, and the mission button
    };
    // Each call belongs to a single value. At 4 the city stays quiet, although the home still
    // shows Diana sitting.
    const Case cases[] = {{std::nullopt, false, false}, {0, false, false}, {1, false, false},
                          {2, true, false},             {3, false, true},  {4, false, false}};
    for (const Case& c : cases) {
        SetXP(c.xp);
        // Loaded directly and stepped by hand, so the time since the start is known when the calls
        // are checked.
        SceneManager::LoadScene("Story City");
        world.Frame(kStep);  // built
        world.Frame(kStep);  // started
        const std::string at = c.xp ? std::to_string(*c.xp) : "absent";
        EXPECT_EQ(IsShown("Mission_Button"), c.doctor) << at;
        // The checks fall on both sides of each call: at 4.8 s neither has come, at 5.2 s only the
        // doctor's may have, and at 6.2 s Diana's is due as well.
        Run(4.8f);
        EXPECT_FALSE(IsShown("Zang2")) << at;
        Run(0.4f);
        EXPECT_EQ(IsShown("Zang2"), c.doctor) << at;
        EXPECT_FALSE(IsShown("Zang")) << at;
        Run(1.0f);
        EXPECT_EQ(IsShown("Zang"), c.diana) << at;
    }
    // Events add up over all six rows, so two in total means that the rows for 2 and 3 reported
    // one each and the others none.
    const auto calls = Events("storyCall");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["from"], "Diana");
    EXPECT_EQ(calls[1]["from"], "doctor");
}

TEST_F(StoryTableTest, TheWaypointLeadsToTheStorysPlacesAndTheHospitalRaisesTheCounter) {
    SetXP(2);
    Enter("Story City");
    auto* m = GameObject::Find("Desert")->GetComponent<Mission2>();
    m->Mission2_func();
    EXPECT_FALSE(m->manager->markers[0].Hide);
    EXPECT_EQ(m->manager->markers[0].m_Target.Get(), m->transform());
    // Hidden again by hand, so the next check proves that Mission3_func shows the marker itself.
    m->manager->markers[0].Hide = true;
    m->Mission3_func();
    EXPECT_FALSE(m->manager->markers[0].Hide);
    EXPECT_EQ(m->manager->markers[0].m_Target.Get()->gameObject()->Name(), "Hospital Door");
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 3);
}

TEST_F(StoryTableTest, TheDesertFromThreeStoresFiveOnceAndOpensTheShootingLevel) {
    SetXP(3);
    Enter("Story City");
    GameObject* player = GameObject::FindWithTag("dambul");
    player->transform()->SetPosition({0, 0, 0});
    Run(0.2f);
    EXPECT_TRUE(Playing(GameObject::FindWithTag("Mtecucich")->GetComponent<Animator>(), Mission2::kFadeState));
    // Out and back in during the fade: still one start.
    player->transform()->SetPosition({0, 0, -20});
    Run(0.3f);
    player->transform()->SetPosition({0, 0, 0});
    // About 0.8 s after the first entry the counter must still be 3: it is stored late in the
    // fade, not on entering.
    Run(0.3f);
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 3);
    Run(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 5);
    Run(0.5f);
    EXPECT_EQ(Active(), "Level 1");
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 5);
    // A single event shows that the second entry started nothing, and that 3 became 5 in one step.
    EXPECT_EQ(Events("storyProgress").size(), 1u);
}

TEST_F(StoryTableTest, WithoutFadeButtonOrDoctorTheCityStillStarts) {
    // At 3 the script would use the mission button and the doctor's call, so this value exercises
    // the fields left unset below.
    SetXP(3);
    SceneRegistry::Register("Bare City", [](Scene&) {
        Player({0, 0, 0});
        Volume("Desert", {0, 1, 0})->AddComponent<Mission2>();
    });
    Enter("Bare City", 2.5f);
    // The player stood in the desert from the start: no fade to play, the level still opens.
    Run(0.5f);
    EXPECT_EQ(Active(), "Level 1");
    EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::CurrentXP.name), 5);
}

TEST_F(StoryTableTest, TheEveningMissionGoesHome) {
    Enter("Story City");
    GameObject::Find("Desert")->GetComponent<Mission2>()->Missions();
    // The scene change needs frames to take effect, so some are run before the active scene is
    // read.
    Run(0.2f);
    EXPECT_EQ(Active(), "HomeScene");
}

}  // namespace
