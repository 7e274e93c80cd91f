#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

using C = AnimatorController;
using P = AnimatorControllerParameterType;

// A visitor-like controller: idle and locomotion on the base layer, a one-shot "Pick" with an
// event in its middle, and a "Hands" layer.
std::shared_ptr<AnimatorController> VisitorController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Run", P::Bool);
    c->AddParameter("Pick", P::Trigger);
    c->AddParameter("Movement Speed", P::Float);
    c->AddParameter("Level", P::Int);
    const int base = c->AddLayer("Base Layer");
    c->AddState(base, "Idle", 2.0f, true, RigMotion::Idle);
    const int run = c->AddState(base, "Run", 1.0f, true, RigMotion::Locomotion);
    const int pick = c->AddState(base, "Pick", 1.0f, false, RigMotion::Pick);
    c->AddEvent(base, run, 0.25f, "LeftStepCallback");
    c->AddEvent(base, run, 0.75f, "RightStepCallback");
    c->AddEvent(base, pick, 0.5f, "OnAnimalPlaced");
    c->AddTransition(base, "Idle", "Run", {C::If("Run")}, 0.0f);
    c->AddTransition(base, "Run", "Idle", {C::IfNot("Run")}, 0.0f);
    c->AddTransition(base, "Idle", "Pick", {C::If("Pick")}, 0.0f);
    c->AddExitTransition(base, "Pick", "Idle", 1.0f, {}, 0.0f);
    c->AddLayer("Hands", 0.0f);
    c->AddState(1, "Carry", 1.0f, true);
    return c;
}

class Receiver final : public Component {
public:
    ENGINE_METHODS(Receiver, {"OnAnimalPlaced", &Receiver::OnAnimalPlaced},
                   {"LeftStepCallback", &Receiver::LeftStep})
    void OnAnimalPlaced() { placedAt.push_back(Time::time); }
    void LeftStep() { leftStepsAt.push_back(Time::time); }
    std::vector<float> placedAt, leftStepsAt;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("visitor");
        animator = go->AddComponent<Animator>();
        animator->SetController(VisitorController());
        receiver = go->AddComponent<Receiver>();
        Time::fixedDeltaTime = 0.1f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(0.1f);
        }
    }
    World world;
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTime) {
    std::vector<std::string> raised;
    animator->AnimationEventRaised().Add([&](const std::string& name) { raised.push_back(name); });
    animator->SetBool("Run", true);
    Frames(1);  // Idle -> Run, at run time 0
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    Frames(31);  // 3.1 s of running: three passes and a bit
    // The step at 0.25 s of each 1 s pass: after 0.3, 1.3 and 2.3 s of running (frames of 0.1 s).
    ASSERT_EQ(receiver->leftStepsAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(receiver->leftStepsAt[i], 0.1f + 0.3f + static_cast<float>(i), 1e-3f);
    }
    // The right step has no receiver method; it is still raised to listeners.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "RightStepCallback"), 3);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "LeftStepCallback"), 3);

    // A slow animator (speed 0.5) still raises each event once per pass, at its own pace.
    receiver->leftStepsAt.clear();
    animator->speed = 0.5f;
    Frames(40);  // 2 passes
    EXPECT_EQ(receiver->leftStepsAt.size(), 2u);

    // One huge frame of 2.5 passes raises the step of each pass crossed, once.
    receiver->leftStepsAt.clear();
    animator->speed = 1.0f;
    animator->Play("Run", 0, 0.0f);
    world.Frame(0.1f);  // starts the pass at 0.1 s
    Time::maximumDeltaTime = 10.0f;
    world.Frame(2.5f);
    EXPECT_EQ(receiver->leftStepsAt.size(), 3u);
}

TEST_F(AnimatorTest, TriggersAreConsumedOnce) {
    animator->SetTrigger("Pick");
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pick"));
    EXPECT_FALSE(animator->GetBool("Pick"));  // consumed by the transition
    Frames(15);                               // through the pick and back to idle
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    ASSERT_EQ(receiver->placedAt.size(), 1u);  // the put-down event, once
    EXPECT_NEAR(receiver->placedAt[0], 0.1f + 0.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(receiver->placedAt.size(), 1u);  // no second pick without a second trigger

    // A trigger set where no transition takes it waits: here, while running.
    animator->SetBool("Run", true);
    Frames(2);
    animator->SetTrigger("Pick");
    Frames(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(animator->GetBool("Pick"));
    animator->ResetTrigger("Pick");
    animator->SetBool("Run", false);
    Frames(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(receiver->placedAt.size(), 1u);
}

TEST_F(AnimatorTest, ParametersLayersAndPlayByName) {
    const int speedHash = Animator::StringToHash("Movement Speed");
    EXPECT_EQ(speedHash, Animator::StringToHash(std::string("Movement ") + "Speed"));
    EXPECT_NE(speedHash, Animator::StringToHash("Movement Multiplier"));
    animator->SetFloat(speedHash, 0.75f);
    EXPECT_EQ(animator->GetFloat("Movement Speed"), 0.75f);
    animator->SetInteger("Level", 3);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Level")), 3);
    // A bool fired like a trigger simply turns on (one content animator uses "Run" both ways).
    animator->SetTrigger("Run");
    EXPECT_TRUE(animator->GetBool("Run"));
    animator->SetFloat("Movement Speed", std::nanf(""));
    EXPECT_EQ(animator->GetFloat("Movement Speed"), 0.0f);

    int warnings = 0;
    auto token = Log::MessageReceived().Add(
        [&](const std::string&, const std::string&, LogType t) { warnings += t == LogType::Warning; });
    for (int i = 0; i < 5; ++i) {
        animator->SetFloat("Movement Multiplier", 1.0f);  // not on this controller
    }
    animator->Play("NoSuchState");
    animator->Play("NoSuchState");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run") ||
                animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Log::DispatchQueued();
    Log::MessageReceived().Remove(token);
    EXPECT_EQ(warnings,
              2);  // one for the parameter however often it is set, one for the state however often asked

    const int hands = animator->GetLayerIndex("Hands");
    ASSERT_EQ(hands, 1);
    EXPECT_EQ(animator->GetLayerIndex("Feet"), -1);
    EXPECT_EQ(animator->GetLayerWeight(hands), 0.0f);
    animator->SetLayerWeight(hands, 1.7f);
    EXPECT_EQ(animator->GetLayerWeight(hands), 1.0f);

    animator->Play("Pick", -1, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pick"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // Disabled, the animator stands still and raises nothing.
    animator->SetEnabled(false);
    Frames(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_TRUE(receiver->placedAt.empty());
    animator->SetEnabled(true);
    Frames(2);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, CrossFadeReportsBothStates) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Run", P::Bool);
    c->AddLayer("Base");
    c->AddState(0, "Idle", 1.0f, true);
    c->AddState(0, "Run", 1.0f, true, RigMotion::Run);
    c->AddTransition(0, "Idle", "Run", {C::If("Run")}, 0.4f);
    animator->SetController(c);
    animator->SetBool("Run", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    ASSERT_NE(animator->PreviousState(0), nullptr);
    EXPECT_EQ(animator->PreviousState(0)->name, "Idle");
    Frames(2);
    EXPECT_NEAR(animator->TransitionWeight(0), 0.5f, 1e-4f);
    Frames(3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->PreviousState(0), nullptr);
}

}  // namespace
