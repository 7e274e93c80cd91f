// Nurses walk at the speed of the current nurse speed upgrade, those hired after a purchase too.
#include <gtest/gtest.h>

#include "hospital/actors/nurses/NurseBehaviour.h"
#include "hospital/actors/upgrades/NurseMovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/hospital/LevelFixture.h"

using namespace level_test;

namespace {

class NurseSpeedTest : public LevelFixture {
protected:
    // The base SetUp runs first, so this "Nurse" is registered after whatever it sets up.
    void SetUp() override {
        LevelFixture::SetUp();
        // A real nurse with template values unlike any stage, so a missed recalculation shows.
        engine::Templates::Register("Nurse", [](GameObject& root) {
            root.SetTag("Nurse");
            auto* agent = root.AddComponent<engine::NavMeshAgent>();
            agent->speed = 1.0f;
            agent->acceleration = 1.0f;
            agent->angularSpeed = 10.0f;
            auto* animator = root.AddComponent<engine::Animator>();
            auto controller = std::make_shared<engine::AnimatorController>();
            // ExpectStage() reads this parameter back, so the controller must declare it, as a
            // float.
            controller->AddParameter("Movement Multiplier", engine::AnimatorControllerParameterType::Float);
            controller->AddParameter("Run", engine::AnimatorControllerParameterType::Bool);
            controller->AddLayer("Base Layer");
            controller->AddState(0, "Idle", 1.0f, true);
            animator->SetController(controller);
            // The nurse gets the very animator that ExpectStage() later finds on its object.
            root.AddComponent<NurseBehaviour>()->visitorAnimator = animator;
        });
        // Set before the test calls StartHospital(). It puts the upgrades controller on the game's
        // own object and hands it to the game.
        editMain = [](GameController& game) {
            using namespace Tarvel::Upgrades;
            auto* upgrades = game.gameObject()->AddComponent<UpgradesController>();
            auto nurse = std::make_shared<NurseMovementSpeedUpgrade>();
            // The key by which the test finds this upgrade through GetUpgradeByType().
            nurse->upgradeType = UpgradeType::NurseSpeed;
            nurse->upgrades.resize(2);
            // Every value differs between the two stages, and the agent's also from the template:
            // speed goes 1, 2, 3.5 and turning 10, 200, 300. A value left behind at any step
            // therefore fails its check.
            nurse->upgrades[0].nurseMovementSpeed = 2.0f;
            nurse->upgrades[0].nurseAcceleration = 4.0f;
            nurse->upgrades[0].nurseAngularSpeed = 200.0f;
            nurse->upgrades[0].nurseBlendTreeMultiplier = 0.8f;
            nurse->upgrades[1].nurseMovementSpeed = 3.5f;
            nurse->upgrades[1].nurseAcceleration = 7.0f;
            nurse->upgrades[1].nurseAngularSpeed = 300.0f;
            nurse->upgrades[1].nurseBlendTreeMultiplier = 1.1f;
            upgrades->upgradesDatabase.upgrades = {nurse};
            game.upgradesController = upgrades;
        };
    }
    // Three values come from the navigation agent and the multiplier from the animator, so a stage
    // that reached only one of them is noticed.
    static void ExpectStage(GameObject* nurse, float speed, float acceleration, float angular, float multiplier) {
        auto* agent = nurse->GetComponent<engine::NavMeshAgent>();
        EXPECT_FLOAT_EQ(agent->speed, speed);
        EXPECT_FLOAT_EQ(agent->acceleration, acceleration);
        EXPECT_FLOAT_EQ(agent->angularSpeed, angular);
        EXPECT_FLOAT_EQ(nurse->GetComponent<engine::Animator>()->GetFloat("Movement Multiplier"), multiplier);
    }
};

}  // namespace

TEST_F(NurseSpeedTest, NursesHiredBeforeAndAfterAnUpgradeWalkAtTheCurrentStage) {
    StartHospital();
    Zone* reception = ZoneAt(0);
    reception->UnlockNurse();
    ASSERT_EQ(reception->ActiveNursesAmount(), 1);
    GameObject* first = reception->ActiveNurses()[0];
    // Nothing has been bought yet, so a new nurse walks at stage 0, not at the template's speed of
    // 1.
    ExpectStage(first, 2.0f, 4.0f, 200.0f, 0.8f);

    using namespace Tarvel::Upgrades;
    ASSERT_TRUE(UpgradesController::UnlockNextStageForFree(UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed)));
    // No frame has run since the unlock: nurses already at work must change within that call.
    ExpectStage(first, 3.5f, 7.0f, 300.0f, 1.1f);

    reception->UnlockNurse();
    ASSERT_EQ(reception->ActiveNursesAmount(), 2);
    GameObject* hired = reception->ActiveNurses()[1];
    // Makes sure the second check looks at a new nurse, not at the first one again.
    ASSERT_NE(hired, first);
    // This one never saw the unlock happen, so it has to pick up the current stage when hired.
    ExpectStage(hired, 3.5f, 7.0f, 300.0f, 1.1f);
    // It keeps that speed once it starts working on the built mesh.
    Seconds(1.0f);
    ExpectStage(hired, 3.5f, 7.0f, 300.0f, 1.1f);
}
