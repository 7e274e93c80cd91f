#include <gtest/gtest.h>

#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "tests/hospital/PlayerFixture.h"

using namespace playertest;

namespace {

using T = Item::Type;

class PlayerBehaviorTest : public PlayerFixture {};

// Squared input above 0.1 runs; the speed ramps by the acceleration to the top speed times the
// stick's length (clamped to 1) and the player moves and turns along the stick.
TEST_F(PlayerBehaviorTest, RunsAboveTheDeadZoneAtTheSticksLength) {
    const struct {
        float dx, dy;
        bool runs;
        float speed;  // settled; top speed 4
    } cases[] = {{30, 0, false, 0},   {0, -31, false, 0},   {32, 0, true, 1.28f},
                 {50, 0, true, 2.0f}, {0, 200, true, 4.0f}, {-60, 80, true, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const Vector3 from = player->transform()->Position();
        Hold(c.dx, c.dy);
        EXPECT_EQ(player->IsRunning(), c.runs);
        if (c.runs) {
            // First running frame: from 0 by acceleration (20) x frame time, capped at the target.
            EXPECT_NEAR(player->Speed(), std::min(20.0f * kFrame, c.speed), 1e-4f);
        }
        Seconds(1.0f);
        EXPECT_EQ(player->IsRunning(), c.runs);
        EXPECT_NEAR(player->Speed(), c.speed, 1e-4f);
        const Vector3 moved = player->transform()->Position() - from;
        if (!c.runs) {
            EXPECT_EQ(moved, Vector3(0.0f));
            EXPECT_FALSE(player->PlayerAnimator()->GetBool("Run"));
        } else {
            const Vector3 dir = Vec3::Normalize(Vector3(c.dx, 0, c.dy));
            EXPECT_NEAR(Vec3::Dot(Vec3::Normalize(moved), dir), 1.0f, 1e-4f);
            EXPECT_GT(Vec3::Dot(player->transform()->Forward(), dir), 0.99f);
            EXPECT_TRUE(player->PlayerAnimator()->GetBool("Run"));
            EXPECT_NEAR(player->PlayerAnimator()->GetFloat("Movement Multiplier"), c.speed / 4.0f, 1e-4f);
        }
        LetGo();
        EXPECT_FALSE(player->IsRunning());
        EXPECT_FALSE(player->PlayerAnimator()->GetBool("Run"));
    }
}

// The lead grows towards the stick's side, never past cameraOffset, holds for the reset delay after
// the stick is let go and then shrinks by resetSpeed x frame time of itself each frame; the camera
// target stays at the player plus the lead.
TEST_F(PlayerBehaviorTest, CameraLeadBuildsUpHoldsAndDecays) {
    Hold(100, 0);
    // First frame: offset += 1 x 1.5 x dt x |1 x 2 - 0|.
    EXPECT_NEAR(player->CameraCurrentOffset().x, 1.5f * kFrame * 2.0f, 1e-5f);
    EXPECT_EQ(player->CameraCurrentOffset().z, 0.0f);
    float previous = player->CameraCurrentOffset().x;
    for (int i = 0; i < 300; ++i) {
        Frame();
        const float x = player->CameraCurrentOffset().x;
        ASSERT_GE(x, previous);
        ASSERT_LE(x, 2.0f);
        previous = x;
    }
    EXPECT_GT(previous, 1.9f);
    EXPECT_EQ(player->CameraCurrentOffset().y, 0.0f);
    EXPECT_EQ(player->CameraCurrentOffset().z, 0.0f);
    EXPECT_EQ(player->CameraTarget()->Position(),
              player->transform()->Position() + player->CameraCurrentOffset());

    LetGo();
    const float held = player->CameraCurrentOffset().x;
    Seconds(0.45f);
    EXPECT_EQ(player->CameraCurrentOffset().x, held);
    Seconds(0.1f);  // past the 0.5 s delay
    float before = player->CameraCurrentOffset().x;
    ASSERT_LT(before, held);
    Frame();
    EXPECT_NEAR(player->CameraCurrentOffset().x, before * (1.0f - 3.0f * kFrame), 1e-5f);
    Seconds(3.0f);
    EXPECT_LT(player->CameraCurrentOffset().x, 0.01f);
    EXPECT_EQ(player->CameraTarget()->Position(),
              player->transform()->Position() + player->CameraCurrentOffset());

    // Going left pulls the lead the other way, down to -cameraOffset.
    Hold(-100, 0);
    Seconds(5.0f);
    EXPECT_LT(player->CameraCurrentOffset().x, -1.9f);
    EXPECT_GE(player->CameraCurrentOffset().x, -2.0f);
    LetGo();
}

// Items stack on pooled holders by their heights; the top of the stack is searched first, removing
// the middle one restacks the top one down, and the models follow their holders and go back to
// their pools when removed. Capacity is the callers' check.
TEST_F(PlayerBehaviorTest, ItemStackSearchesFromTheTopAndRestacks) {
    EXPECT_FALSE(player->IsHandEnabled());
    ASSERT_NE(player->AddItem(T::Soap), nullptr);
    EXPECT_TRUE(player->IsHandEnabled());  // raised at once
    EXPECT_EQ(player->HandsWeight(), 1.0f);
    EXPECT_TRUE(page->dropButtonObject->ActiveSelf());
    player->AddItem(T::Injection);
    player->AddItem(T::Pill);
    EXPECT_FALSE(player->HasFreeSpace());
    EXPECT_EQ(player->CarryingItemsHeight(), kSoap + kInjection + kPill);
    EXPECT_EQ(player->AddItem(T::None), nullptr);  // no record: nothing changes
    EXPECT_EQ(player->CarryingItemsAmount(), 3);

    player->RemoveItem(T::Injection);  // the middle one
    ASSERT_EQ(Carried(), (std::vector<T>{T::Soap, T::Pill}));
    const ItemStorageCase& top = player->CarryingItemsList()[1];
    EXPECT_EQ(top.index, 1);
    EXPECT_EQ(top.storageObject->transform()->LocalPosition(), Vector3(0, kSoap, 0));
    EXPECT_EQ(player->CarryingItemsHeight(), kSoap + kPill);
    EXPECT_EQ(ActiveCopies(ItemController::GetItem(T::Injection)->Pool()), 0);
    Frame();
    EXPECT_EQ(top.itemObject->transform()->Position(), top.storageObject->transform()->Position());

    player->AddItem(T::Soap);
    GameObject* topSoap = player->CarryingItemsList()[2].itemObject.Get();
    player->RemoveItem(T::Soap);  // the top soap goes, the bottom one stays
    EXPECT_EQ(Carried(), (std::vector<T>{T::Soap, T::Pill}));
    EXPECT_FALSE(topSoap->ActiveSelf());
    player->RemoveItem(T::Injection);  // not carried: nothing happens
    EXPECT_EQ(player->CarryingItemsAmount(), 2);
    EXPECT_TRUE(player->HasItem(T::Pill));
    EXPECT_FALSE(player->HasItem(T::Injection));

    // Emptying lowers the arms over 0.3 s and hides the drop button.
    player->RemoveItem(T::Soap);
    player->RemoveItem(T::Pill);
    EXPECT_FALSE(player->IsItemsCarrying());
    EXPECT_EQ(player->CarryingItemsHeight(), 0.0f);
    EXPECT_FALSE(page->dropButtonObject->ActiveSelf());
    Seconds(0.15f);
    EXPECT_GT(player->HandsWeight(), 0.2f);
    EXPECT_LT(player->HandsWeight(), 0.8f);
    EXPECT_TRUE(player->IsHandEnabled());
    Seconds(0.2f);
    EXPECT_EQ(player->HandsWeight(), 0.0f);
    EXPECT_FALSE(player->IsHandEnabled());
    EXPECT_EQ(ActiveCopies(PlayerBehavior::StorageHolderPool()), 0);
}

// "MAX" appears over the player at most once a second, also when a dispenser finds it full.
TEST_F(PlayerBehaviorTest, MaxTextAtMostOncePerSecond) {
    int spawned = 0;
    auto token = PlayerBehavior::OnMaxTextSpawned().Add([&] { ++spawned; });
    Tarvel::Pool* pool = FloatingTextController::Instance()->floatingTextCases[0].FloatingTextPool();
    player->transform()->SetPosition({3, 0, 4});
    PlayerBehavior::SpawnMaxText();
    PlayerBehavior::SpawnMaxText();
    EXPECT_EQ(spawned, 1);
    ASSERT_EQ(ActiveCopies(pool), 1);
    for (const auto& copy : pool->PooledObjects())
        if (copy && copy->ActiveSelf()) {
            EXPECT_EQ(copy->transform()->Position(), Vector3(3, 0, 4) + PlayerBehavior::MAX_TEXT_OFFSET);
        }
    Seconds(0.95f);
    Tarvel::DispenserBuilding::OnCarrierFull().Invoke(player);
    EXPECT_EQ(spawned, 1);
    Seconds(0.06f);
    Tarvel::DispenserBuilding::OnCarrierFull().Invoke(nullptr);  // someone else is full
    EXPECT_EQ(spawned, 1);
    Tarvel::DispenserBuilding::OnCarrierFull().Invoke(player);
    EXPECT_EQ(spawned, 2);
    PlayerBehavior::OnMaxTextSpawned().Remove(token);
}

// Capacities and speeds follow the upgrades; the drop button empties the arms.
TEST_F(PlayerBehaviorTest, UpgradesAndTheDropButton) {
    EXPECT_EQ(player->MaxItemsAmount(), 3);
    EXPECT_EQ(player->MaxAnimalsAmount(), 2);
    EXPECT_EQ(player->MaxSpeed(), 4.0f);
    Upgrades::UpgradesController::UnlockNextStageForFree(
        Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerStrength));
    Upgrades::UpgradesController::UnlockNextStageForFree(
        Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed));
    EXPECT_EQ(player->MaxItemsAmount(), 5);
    EXPECT_EQ(player->MaxAnimalsAmount(), 3);
    EXPECT_EQ(player->MaxSpeed(), 6.0f);
    EXPECT_EQ(player->Acceleration(), 30.0f);

    player->AddItem(T::Pill);
    player->AddItem(T::Soap);
    ASSERT_TRUE(page->dropButtonObject->ActiveSelf());
    page->DropButton();
    EXPECT_EQ(player->CarryingItemsAmount(), 0);
    EXPECT_FALSE(page->dropButtonObject->ActiveSelf());
    Seconds(0.35f);
    EXPECT_FALSE(player->IsHandEnabled());
}

// A stage index outside the stage list (saved by a version with more stages, or left by settings
// edited to fewer) gives no current stage: the player takes the nearest one, the last past the end
// and the first below it, as the level controller does, and goes on running.
TEST_F(PlayerBehaviorTest, UpgradeLevelsOutsideTheStagesTakeTheNearestStage) {
    Upgrades::BaseUpgrade* speed = Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed);
    Upgrades::BaseUpgrade* strength = Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerStrength);
    const struct {
        int saved;
        float speed, acceleration;
        int items, animals;
    } cases[] = {{9, 6.0f, 30.0f, 5, 3}, {-1, 4.0f, 20.0f, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        speed->SetUpgradeLevel(c.saved);
        strength->SetUpgradeLevel(c.saved);
        player->RecalculateSpeed();
        player->RecalculateStrength();
        Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Invoke(UpgradeType::PlayerStrength, strength);
        EXPECT_EQ(player->MaxSpeed(), c.speed);
        EXPECT_EQ(player->Acceleration(), c.acceleration);
        EXPECT_EQ(player->MaxItemsAmount(), c.items);
        EXPECT_EQ(player->MaxAnimalsAmount(), c.animals);
        const Vector3 from = player->transform()->Position();
        Hold(0, 100);
        Seconds(0.5f);
        EXPECT_TRUE(player->IsRunning());
        EXPECT_NEAR(player->Speed(), c.speed, 1e-4f);
        EXPECT_GT(Vec3::Distance(player->transform()->Position(), from), 1.0f);
        LetGo();
    }
}

// A new model replaces the old one and takes over the carried stack; the same model again changes
// nothing. Step dust only while running, behind the foot; each arriving money note restarts the
// pick-up effect.
TEST_F(PlayerBehaviorTest, ModelSwapKeepsTheStackAndEffectsPlay) {
    GameObject* first = player->PlayerGraphics()->gameObject();
    player->SetGraphics(Template("Test Model"));
    EXPECT_EQ(player->PlayerGraphics()->gameObject(), first);

    player->AddItem(T::Soap);
    player->AddItem(T::Pill);
    Ref<GameObject> old = first;
    player->SetGraphics(Template("Other Model"));
    Frame();
    EXPECT_FALSE(old);
    ASSERT_NE(player->PlayerGraphics(), nullptr);
    EXPECT_EQ(player->StorageTransform(), player->PlayerGraphics()->StorageTransform());
    ASSERT_EQ(Carried(), (std::vector<T>{T::Soap, T::Pill}));
    const ItemStorageCase& top = player->CarryingItemsList()[1];
    ASSERT_TRUE(top.storageObject);
    EXPECT_EQ(top.storageObject->transform()->Parent(), player->StorageTransform());
    EXPECT_EQ(top.storageObject->transform()->LocalPosition(), Vector3(0, kSoap, 0));
    EXPECT_EQ(player->HandsWeight(), 1.0f);  // the new model keeps the arms up

    ParticleSystem* dust = player->stepParticleSystem.Get();
    player->LeftFootParticle();
    EXPECT_FALSE(dust->isEmitting());
    Hold(0, 100);
    Seconds(0.5f);
    player->LeftFootParticle();
    EXPECT_TRUE(dust->isEmitting());
    Transform* toes = player->PlayerAnimator()->GetBoneTransform(HumanBodyBones::LeftFoot)->GetChild(0);
    const Vector3 expected = toes->Position() - player->transform()->Forward() * 0.4f;
    EXPECT_LT(Vec3::Distance(dust->transform()->Position(), expected), 1e-4f);
    LetGo();

    ParticleSystem* coins = player->moneyPickUpParticleSystem.Get();
    EXPECT_FALSE(coins->isEmitting());
    Tarvel::MoneyStackBehaviour::OnNoteArrived().Invoke();
    EXPECT_TRUE(coins->isEmitting());
}

}  // namespace
