// The story intro in the shipped "Startgame": its chain of steps at their times, the countdown
// from "100" to a failure that holds, the sea's volumes (swimming, footsteps), the rowing gauge
// falling to nothing and rising to the end (once), and the older opening's first and later visits.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "city/core/CityPrefs.h"
#include "city/flow/LoadStarter2.h"
#include "city/intro/GameStart.h"
#include "city/intro/GameStart1.h"
#include "city/intro/NavjiSlider.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

class IntroTest : public FlowFixture {
protected:
    GameStart1* Story() {
        Enter("Startgame", 0.1f);
        GameStart1* s = GameStart1::Story();
        EXPECT_NE(s, nullptr);
        return s;
    }
    static std::string Countdown(GameStart1* s) { return s->countdownText->text; }
    static std::string Pose(GameObject* figure) {
        const AnimatorState* st = figure->GetComponent<Animator>()->CurrentState(0);
        return st ? st->name : "";
    }
};

// Every name the intro's steps ask for is in "Startgame": the tagged objects, the animator states
// and parameters each step plays, and every reference the story holds.
TEST_F(IntroTest, EveryNameTheIntroAsksForIsInItsScene) {
    GameStart1* s = Story();
    EXPECT_NE(s->Drone.Get(), nullptr);
    EXPECT_NE(s->DroneTarget.Get(), nullptr);
    EXPECT_NE(s->AnimGo.Get(), nullptr);
    EXPECT_NE(s->countdownText.Get(), nullptr);
    for (const Ref<GameObject>* r : {&s->ui, &s->MyPivot, &s->MardCam, &s->Button, &s->Box, &s->Mard, &s->Water,
                                     &s->Girl, &s->Buttonskizb, &s->WaterEffect, &s->ActionMusic, &s->GirlPrkvox,
                                     &s->Text2, &s->Text3, &s->Punkt2, &s->Target, &s->Gotostreet, &s->MissionFailed,
                                     &s->CineCam, &s->timeText})
        EXPECT_NE(r->Get(), nullptr);
    EXPECT_NE(s->AudioJlmp.Get(), nullptr);
    EXPECT_NE(s->boxCol.Get(), nullptr);
    auto has = [](const Animator* a, const char* state) {
        return a && a->Controller() && a->Controller()->FindState(0, Animator::StringToHash(state)) >= 0;
    };
    const Animator* mard = s->Mard->GetComponent<Animator>();
    const Animator* pivot = s->animPivot.Get();
    for (const char* st : {"Sitting Idle (1)", "Sitting Idle2", "Swim", "Airborne"}) EXPECT_TRUE(has(pivot, st)) << st;
    for (const char* p : {"IsJumping", "Swiming"})
        EXPECT_GE(pivot->Controller()->FindParameter(Animator::StringToHash(p)), 0) << p;
    EXPECT_TRUE(has(mard, "Sitting Idle (1)"));
    const Animator* cam = s->MardCam->GetComponent<Animator>();
    EXPECT_TRUE(has(cam, "camera Anim 3"));
    EXPECT_GE(cam->Controller()->FindParameter(Animator::StringToHash("Dubl2")), 0);
    EXPECT_TRUE(has(s->countdownText->GetComponent<Animator>(), "Time Anim"));
    EXPECT_TRUE(has(s->BlurEffect.Get(), "BlurEffect"));
    EXPECT_TRUE(has(s->mutbaceffect.Get(), "Mtecucich 0 1"));
    EXPECT_TRUE(has(s->mutbaceffect.Get(), "Mtecucich 1"));
    EXPECT_TRUE(has(s->Girl->GetComponent<Animator>(), GameStart1::kGirlJump));
    EXPECT_NE(s->GirlPrkvox->GetComponent<Animator>(), nullptr);
    EXPECT_NE(s->MardCam->GetComponent<OrbitCamera>(), nullptr);
    EXPECT_NE(s->MardCam->GetComponent<Vignette>(), nullptr);
    EXPECT_NE(s->Drone->GetComponent<HelicopterControl>(), nullptr);
    EXPECT_NE(FindObjectOfType<NavjiSlider>(true), nullptr);
    std::vector<int> triggers;
    for (const GameStart1* g : FindObjectsOfType<GameStart1>()) triggers.push_back(g->trgNumber);
    std::sort(triggers.begin(), triggers.end());
    EXPECT_EQ(triggers, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(IntroTest, TheStepsComeAtTheirTimesAndTheStartButtonLeadsToTheWalk) {
    GameStart1* s = Story();
    EXPECT_EQ(s->LastStep(), "start");
    EXPECT_EQ(Pose(s->Mard.Get()), "Sitting Idle (1)");
    EXPECT_FALSE(s->MardCam->GetComponent<OrbitCamera>()->Enabled());
    EXPECT_FALSE(s->Button->ActiveSelf());
    struct At {
        float until;  // seconds since the scene started
        const char* step;
    } chain[] = {{14.9f, "start"}, {15.1f, "func4"}, {22.45f, "func4"}, {22.65f, "func5"}, {23.75f, "func5"},
                 {23.95f, "func6"}, {35.75f, "func6"}, {35.95f, "func8"}};
    float now = 0.1f;
    for (const At& a : chain) {
        SCOPED_TRACE(a.until);
        Run(a.until - now);
        now = a.until;
        EXPECT_EQ(s->LastStep(), a.step);
        if (std::string(a.step) == "func5") {
            EXPECT_EQ(Countdown(s), std::to_string(std::lround(s->currntTime)));
        }
    }
    EXPECT_TRUE(s->Buttonskizb->ActiveSelf());
    EXPECT_FALSE(s->Text2->ActiveSelf());
    s->func1();
    EXPECT_FALSE(s->Buttonskizb->ActiveSelf());
    Run(1.85f);
    EXPECT_FALSE(s->Button->ActiveSelf());
    Run(0.1f);
    EXPECT_EQ(s->LastStep(), "func2");
    EXPECT_TRUE(s->Button->ActiveSelf());
    EXPECT_TRUE(s->MardCam->GetComponent<OrbitCamera>()->Enabled());
    EXPECT_EQ(Pose(s->Mard.Get()), "Grounded");  // stood up
}

TEST_F(IntroTest, TheCountdownShowsAHundredAfterItsResetAndFailsForGoodAtZero) {
    GameStart1* s = Story();
    Run(22.5f);  // func5 comes at 22.5 s; its label shows from the next frame
    ASSERT_EQ(s->LastStep(), "func5");
    Run(0.05f);
    EXPECT_EQ(Countdown(s), "100");
    Run(98.95f);
    EXPECT_FALSE(s->Failed());
    EXPECT_EQ(Countdown(s), "1");
    Run(1.1f);
    EXPECT_TRUE(s->Failed());
    EXPECT_TRUE(s->MissionFailed->ActiveSelf());
    EXPECT_FALSE(s->timeText->ActiveSelf());
    EXPECT_TRUE(s->MardCam->GetComponent<Vignette>()->Enabled());
    // Held every frame, whatever else shows the controls again.
    s->Button->SetActive(true);
    Run(0.05f);
    EXPECT_FALSE(s->Button->ActiveSelf());
}

TEST_F(IntroTest, TheSeaMakesThePlayerSwimWithoutFootstepsUntilTheyLeaveIt) {
    GameStart1* s = Story();
    GameObject* mard = s->Mard.Get();
    auto* walker = mard->GetComponent<ThirdPersonCharacter>();
    auto* capsule = mard->GetComponent<CapsuleCollider>();
    mard->GetComponent<Animator>()->Play("Grounded");
    mard->transform()->SetPosition({0, -0.7f, -12});  // off the bow, in the sea
    Run(0.5f);
    EXPECT_FLOAT_EQ(capsule->height, GameStart1::kSwimHeight);
    EXPECT_FALSE(walker->footsSoundActive);
    EXPECT_EQ(Pose(mard), "Swim");
    mard->transform()->SetPosition({0, 0.6f, 1});  // back on the boat
    Run(0.5f);
    EXPECT_TRUE(walker->footsSoundActive);
    EXPECT_FLOAT_EQ(capsule->height, walker->StandingHeight());
    EXPECT_EQ(Pose(mard), "Grounded");
}

TEST_F(IntroTest, TheRescueHoldsTheHelicopterAndTheGaugeEndsEitherWayOnce) {
    GameStart1* s = Story();
    Run(36.0f);  // the opening's own steps are over
    ASSERT_EQ(s->LastStep(), "func8");
    s->currntTime = 1000.0f;  // no failure on the way
    GameObject* drone = s->Drone.Get();
    ASSERT_NE(drone, nullptr);
    // The rock's volume: the cut, then the helicopter held over the rock and the close-up.
    s->Mard->transform()->SetPosition(s->boxCol->transform()->Position() + Vector3(0, -0.8f, 0));
    Run(0.1f);
    EXPECT_FALSE(s->boxCol->Enabled());
    Run(1.0f);
    EXPECT_EQ(s->LastStep(), "func7");
    Run(0.8f);
    EXPECT_EQ(s->LastStep(), "func18");
    EXPECT_EQ(drone->transform()->Parent(), s->DroneTarget->transform());
    EXPECT_TRUE(drone->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(drone->GetComponent<HelicopterControl>()->Enabled());
    EXPECT_TRUE(s->CineCam->ActiveSelf());
    EXPECT_FALSE(s->ui->ActiveSelf());
    auto* gauge = FindObjectOfType<NavjiSlider>();
    ASSERT_NE(gauge, nullptr);
    ui::Slider* slider = gauge->slider.Get();

    // Left alone the gauge falls to nothing in about 15 s: the helicopter goes, the way back opens.
    Run(13.5f);
    EXPECT_EQ(s->LastStep(), "func18");
    Run(1.5f);
    EXPECT_EQ(s->LastStep(), "func14");
    EXPECT_EQ(drone->transform()->Parent(), nullptr);
    EXPECT_FALSE(drone->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(drone->GetComponent<HelicopterControl>()->Enabled());
    EXPECT_FALSE(s->CineCam->ActiveSelf());
    EXPECT_TRUE(gauge->NavTimeLine->ActiveSelf());
    EXPECT_NEAR(slider->value(), NavjiSlider::kStartValue, 0.01f);
    const Vector3 landing = s->boxCol->transform()->Position() + Vector3(0, -0.8f, 0);
    s->Mard->transform()->SetPosition(landing + Vector3(0, 0, 12));  // swept away from the rock
    Run(3.1f);
    EXPECT_TRUE(s->boxCol->Enabled());

    // Back at the rock, rowing lifts it; at 0.9 the girl leaps and the end plays, once only.
    s->Mard->transform()->SetPosition(landing);
    Run(1.9f);
    EXPECT_EQ(s->LastStep(), "func18");
    gauge->ButtonClicPlus();
    gauge->ButtonClicPlus();
    Run(0.05f);
    EXPECT_TRUE(gauge->Finished());
    EXPECT_EQ(s->LastStep(), "func17");
    EXPECT_TRUE(gauge->CatEndTimeLine->ActiveSelf());
    EXPECT_FALSE(s->timeText->ActiveSelf());
    EXPECT_EQ(Pose(s->Girl.Get()), GameStart1::kGirlJump);
    gauge->CatEndTimeLine->SetActive(false);
    const float top = slider->value();
    Run(1.0f);
    gauge->ButtonClicPlus();
    EXPECT_EQ(slider->value(), top);  // no more rowing once the boat is home
    Run(0.5f);
    EXPECT_FALSE(gauge->CatEndTimeLine->ActiveSelf());
    EXPECT_EQ(s->LastStep(), "func17");
    // The gauge rests after the end: no failure follows however long it stays.
    Run(8.6f);
    EXPECT_EQ(s->LastStep(), "func10");
    EXPECT_TRUE(s->Gotostreet->ActiveSelf());
    Run(20.0f);
    EXPECT_EQ(s->LastStep(), "func10");
    EXPECT_EQ(drone->transform()->Parent(), s->DroneTarget->transform());

    // The way on: the menu noted for next time, then the first hub.
    s->SaveNextScene();
    EXPECT_EQ(LoadStarter2::sceneName, "Menu");
    EXPECT_EQ(PlayerPrefs::GetString(CityPrefs::FirstSceneName.name), "Menu");
    std::vector<std::string> loaded;
    auto token = SceneManager::SceneLoaded().Add([&](Scene* scene, LoadSceneMode) { loaded.push_back(scene->Name()); });
    s->func11();
    Run(2.9f);
    EXPECT_TRUE(loaded.empty());
    Run(0.2f);
    SceneManager::SceneLoaded().Remove(token);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "DepiStart");
}

TEST_F(IntroTest, TryingAgainReloadsTheIntro) {
    GameStart1* s = Story();
    s->func13();
    Run(0.2f);
    EXPECT_EQ(Active(), "Startgame");
    GameStart1* again = GameStart1::Story();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, s);
    EXPECT_EQ(again->LastStep(), "start");
}

// The older opening: the first visit sits for 15 s before the camera is handed over, later visits
// hand it over at once; a girl without an animator is noted once, however often the step runs.
TEST_F(IntroTest, TheOlderOpeningRunsOnceAndNotesAMissingGirlOnce) {
    struct Case {
        int firstTime;
        bool girl;
    } cases[] = {{0, true}, {1, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstTime * 10 + c.girl);
        PlayerPrefs::SetInt(CityPrefs::FirstTime.name, c.firstTime);
        warnings.clear();
        SceneRegistry::Register("Opening", [c](Scene&) {
            auto figure = [](const char* name) {
                GameObject* f = GameObject::Create(name);
                auto controller = std::make_shared<AnimatorController>();
                const int l = controller->AddLayer("Base");
                for (const char* st : {"Idle", "Sitting", "Mtecucich 0", GameStart::kGirlState}) controller->AddState(l, st, 1, true);
                f->AddComponent<Animator>()->SetController(controller);
                return f;
            };
            GameObject* cam = GameObject::Create("Camera");
            cam->AddComponent<Camera>()->SetEnabled(false);
            cam->AddComponent<OrbitCamera>();
            GameObject* boy = figure("Boy");
            boy->AddComponent<CapsuleCollider>();
            auto* g = GameObject::Create("Opening")->AddComponent<GameStart>();
            g->Boy = boy;
            g->MyPivot = boy;
            g->MyPivot2 = figure("Fade");
            g->MardCam = cam;
            g->Xar = GameObject::Create("Title");
            g->Skip = GameObject::Create("Skip");
            g->Button = GameObject::Create("HUD");
            g->FoniDzen = GameObject::Create("Music");
            g->Button->SetActive(false);
            g->FoniDzen->SetActive(false);
            if (c.girl) g->Girl = figure("Girl");
        });
        Enter("Opening", 0.1f);
        auto* g = FindObjectOfType<GameStart>();
        if (c.firstTime == 0) {
            EXPECT_EQ(Pose(g->Boy.Get()), "Sitting");
            EXPECT_FALSE(g->Button->ActiveSelf());
            EXPECT_EQ(PlayerPrefs::GetInt(CityPrefs::FirstTime.name), 1);
            g->func5();  // skipped: the hand-over comes 0.2 s later, and again at 15.4 s
            Run(0.3f);
            EXPECT_TRUE(g->Button->ActiveSelf());
            Run(15.2f);
        }
        EXPECT_TRUE(g->Button->ActiveSelf());
        EXPECT_TRUE(g->FoniDzen->ActiveSelf());
        EXPECT_FALSE(g->Xar->ActiveSelf());
        EXPECT_FALSE(g->Skip->ActiveSelf());
        EXPECT_TRUE(g->MardCam->GetComponent<OrbitCamera>()->Enabled());
        EXPECT_TRUE(g->MardCam->GetComponent<Camera>()->Enabled());
        EXPECT_EQ(g->Boy->GetComponent<CapsuleCollider>()->center, Vector3(0, 0.8f, 0));
        if (c.girl) {
            EXPECT_EQ(Pose(g->Girl.Get()), GameStart::kGirlState);
        }
        EXPECT_EQ(warnings.size(), c.girl ? 0u : 1u);
    }
}

}  // namespace
