/*
 * Plays legacy clips and timelines through simulated frames of a World and checks the resulting
 * transforms, active flags and fired calls. Time moves only through Frames, so an expected value
 * follows from frame count times 0.1 s, times the clip's speed where one is set. The director
 * fixture builds on the clip fixture and adds an inactive holder and a timeline whose signals
 * append their own times to one vector. The tests read that vector to see which signals fired and
 * in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class PlayersTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    // A fixture member, so the world exists before SetUp or a test body creates its first object.
    World world;
};

TEST_F(PlayersTest, LegacyClipsPlayAtTheirSpeed) {
    GameObject* sheep = GameObject::Create("sheep");
    GameObject* body = GameObject::Create("Body", sheep->transform());
    auto* anim = sheep->AddComponent<Animation>();
    auto run = std::make_shared<AnimationClip>();
    run->name = "run";
    run->length = 1.0f;
    run->wrapMode = WrapMode::Loop;
    // run moves the child and idle scales the sheep itself, so each clip can be checked without
    // the other overwriting its result.
    run->curves.push_back({"Body", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1)});
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    idle->length = 0.5f;
    idle->wrapMode = WrapMode::Once;
    idle->curves.push_back({"", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 0.5f, 2)});
    anim->AddClip(idle);
    anim->AddClip(run);
    anim->playAutomatically = false;
    EXPECT_FALSE(anim->isPlaying());

    ASSERT_NE(anim->GetState("run"), nullptr);
    anim->GetState("run")->speed = 2.0f;
    EXPECT_TRUE(anim->Play("run"));
    EXPECT_TRUE(anim->IsPlaying("run"));
    Frames(2);  // 0.2 s at speed 2
    EXPECT_NEAR(body->transform()->LocalPosition().y, 0.4f, 1e-4f);
    anim->Play("run");  // playing it again goes on
    Frames(4);          // 1.2 s of clip: looped round
    // 0.4 s of clip time plus 4 frames x 0.1 s x speed 2 gives 1.2 s, which wraps to 0.2. Had the
    // second Play restarted the clip, y would be 0.8.
    EXPECT_NEAR(body->transform()->LocalPosition().y, 0.2f, 1e-4f);
    EXPECT_TRUE(anim->isPlaying());

    EXPECT_TRUE(anim->Play("idle"));
    Frames(3);
    // 0.3 s into a 0.5 s ramp from 1 to 2: 1 + 0.3 / 0.5 = 1.6.
    EXPECT_NEAR(sheep->transform()->LocalScale().x, 1.6f, 1e-4f);
    Frames(3);  // a clip played once ends
    EXPECT_FALSE(anim->isPlaying());
    // The last frames overshoot the 0.5 s length, so the exact 2 shows that the final key is
    // applied and then stays.
    EXPECT_EQ(sheep->transform()->LocalScale().x, 2.0f);

    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_EQ(anim->GetState("fly"), nullptr);

    // Disabling the player stops it where it is.
    anim->Play("run");
    anim->SetEnabled(false);
    // Compared exactly below: a disabled player must not write the transform at all.
    const float y = body->transform()->LocalPosition().y;
    Frames(3);
    EXPECT_EQ(body->transform()->LocalPosition().y, y);
}

class DirectorTest : public PlayersTest {
protected:
    void SetUp() override {
        holder = GameObject::Create("Hospital");
        // Held inactive so that the director does not start before the test has set its mode and
        // flags.
        holder->SetActive(false);
        shown = GameObject::Create("Car");
        shown->SetActive(false);
        asset = std::make_shared<TimelineAsset>();
        for (double t : {0.0, 1.0, 2.0}) {
            // t is captured by value because the loop variable is gone by the time the signal
            // fires.
            asset->AddSignal(t, "at " + std::to_string(t), [this, t] { calls.push_back(t); });
        }
        asset->AddActivation(shown, 0.5, 1.5);
        asset->duration = 3.0;
        director = holder->AddComponent<PlayableDirector>();
        director->playableAsset = asset;
    }
    GameObject* holder = nullptr;
    GameObject* shown = nullptr;
    std::shared_ptr<TimelineAsset> asset;
    PlayableDirector* director = nullptr;
    std::vector<double> calls;
};

TEST_F(DirectorTest, PlaysOnEnableWithCallsAndActivations) {
    Frames(3);
    EXPECT_TRUE(calls.empty());  // inactive: nothing plays
    holder->SetActive(true);     // play on enable
    EXPECT_EQ(director->state(), PlayState::Playing);
    Frames(1);
    EXPECT_EQ(calls, std::vector<double>{0.0});
    EXPECT_FALSE(shown->ActiveSelf());
    Frames(5);  // 0.6 s
    EXPECT_TRUE(shown->ActiveSelf());
    Frames(5);  // 1.1 s
    EXPECT_EQ(calls, (std::vector<double>{0.0, 1.0}));
    director->Pause();
    // Another 2 s would carry 1.1 s past the signal at 2.0, so an unchanged count proves that the
    // pause holds.
    Frames(20);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_NEAR(director->time(), 1.1, 1e-6);
    director->Play();  // resumes
    Frames(5);         // 1.6 s
    EXPECT_FALSE(shown->ActiveSelf());
    // 1.6 s plus 2 s passes the 3 s duration, firing the signal at 2.0 on the way.
    Frames(20);  // past the end: the default wrap stops and rewinds
    EXPECT_EQ(calls, (std::vector<double>{0.0, 1.0, 2.0}));
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(director->time(), 0.0);
}

TEST_F(DirectorTest, ATimelineGivenAfterThePlayerWasAddedStillPlaysOnStart) {
    GameObject* intro = GameObject::Create("CityStartTimeLine");
    auto* late = intro->AddComponent<PlayableDirector>();  // enabled at once, with no timeline yet
    late->playableAsset = asset;
    // The fixture's own holder stays inactive here, so the recorded call can only come from this
    // second director.
    Frames(2);
    EXPECT_EQ(late->state(), PlayState::Playing);
    EXPECT_EQ(calls, std::vector<double>{0.0});
}

TEST_F(DirectorTest, JumpingSkipsTheCallsInBetweenAndLoopingRepeatsThem) {
    director->playOnAwake = false;
    holder->SetActive(true);
    EXPECT_EQ(director->state(), PlayState::Paused);
    director->SetTime(1.2);  // as a later visit jumps into the menu timeline
    // 1.2 lies inside the 0.5 to 1.5 window, and no frame has run yet: SetTime itself applies the
    // activation.
    EXPECT_TRUE(shown->ActiveSelf());
    director->Play();
    Frames(4);
    EXPECT_TRUE(calls.empty());  // 0 and 1 were jumped over
    EXPECT_FALSE(shown->ActiveSelf());

    calls.clear();
    director->extrapolationMode = DirectorWrapMode::Loop;
    // 3.5 s on from 1.6 s is 5.1 s, or 2.1 s into the second pass of a 3 s timeline, just after
    // its signal at 2.0.
    Frames(35);  // from 1.6 s to 5.1 s: 2 (first pass), then 0, 1, 2 of the second pass
    EXPECT_EQ(calls, (std::vector<double>{2.0, 0.0, 1.0, 2.0}));
    EXPECT_EQ(director->state(), PlayState::Playing);

    // A call may pause its own timeline; the calls behind it wait.
    calls.clear();
    director->Stop();
    // Added after the recording signal at the same time, so 0.0 is still recorded before the pause
    // takes hold.
    asset->AddSignal(0.0, "pause", [this] { director->Pause(); });
    director->Play();
    Frames(3);
    EXPECT_EQ(calls, std::vector<double>{0.0});
    EXPECT_EQ(director->state(), PlayState::Paused);
}

}  // namespace
