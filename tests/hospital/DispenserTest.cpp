#include <gtest/gtest.h>

#include <cmath>

#include "tests/hospital/ItemsFixture.h"

using namespace items_test;

namespace {
class DispenserTest : public ItemsFixture {
protected:
    // The enter is seen in the physics step of the frame after the move, the fill counts whole
    // frames and each restart waits for the next frame: one frame either way per item.
    static constexpr float kTolerance = kFrame + 0.001f;
};
}  // namespace

// Three free places: item k comes k fills plus (k - 1) pauses after entering, "MAX" with the third,
// and standing on gives nothing more. The fill times are whole numbers of frames, which summed
// frame times reach only just short of; none of the three may come a frame late.
TEST_F(DispenserTest, FillsTheArmsOneItemPerCycleAndWarnsWhenFull) {
    for (const float duration : {0.5f, 0.6f, 0.3f}) {
        SCOPED_TRACE(duration);
        DispenserBuilding::SetItemPickUpDuration(duration);
        maxTexts.clear();
        TestCarrier* player = MakePlayer(3);
        DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
        Frames(2);
        const float entered = Walk(player, kInside);
        ASSERT_TRUE(dispenser->IsPlayerEnteredZone());
        EXPECT_TRUE(dispenser->waitingIndicatorBehaviour->IsActive());

        Seconds(3.0f * duration + 2.0f);
        ASSERT_EQ(player->arrivals.size(), 3u);
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            const float expected = k * duration + (k - 1) * DispenserBuilding::kNextCycleDelay;
            EXPECT_NEAR(player->arrivals[k - 1] - entered, expected, kTolerance);
            EXPECT_EQ(player->items[k - 1].itemType, Item::Type::Soap);
        }
        ASSERT_EQ(maxTexts.size(), 1u);
        EXPECT_FLOAT_EQ(maxTexts[0], player->arrivals[2]);
        EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->IsActive());
        // The models came out of the soap pool.
        EXPECT_EQ(ItemController::GetItem(Item::Type::Soap)->Pool()->PooledObjects().size(), 3u);

        // Off the machine, back to the pool, for the next duration.
        Walk(player, kOutside);
        for (auto& item : player->items) item.Reset();
        engine::Destroy(player->gameObject());
        engine::Destroy(dispenser->gameObject());
        Frames(2);
    }
}

// Entering with full arms warns at once and starts no fill, however long the player stays.
TEST_F(DispenserTest, AFullStackStartsNoCycle) {
    TestCarrier* player = MakePlayer(2);
    player->AddItem(Item::Type::Pill);
    player->AddItem(Item::Type::Pill);
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
    Frames(2);
    const float entered = Walk(player, kInside);
    ASSERT_TRUE(dispenser->IsPlayerEnteredZone());
    ASSERT_EQ(maxTexts.size(), 1u);
    EXPECT_FLOAT_EQ(maxTexts[0], entered);
    EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->IsActive());
    Seconds(3.0f);
    EXPECT_EQ(player->items.size(), 2u);
    EXPECT_FALSE(player->HasItem(Item::Type::Soap));
    EXPECT_EQ(maxTexts.size(), 1u);
}

// Leaving before the circle is full gives nothing; coming back starts a whole new circle.
TEST_F(DispenserTest, LeavingMidFillGivesNothingAndReenteringStartsOver) {
    const float duration = DispenserBuilding::ItemPickUpDuration();
    TestCarrier* player = MakePlayer(3);
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
    Frames(2);
    Walk(player, kInside);
    Seconds(0.7f * duration);
    EXPECT_GT(dispenser->waitingIndicatorBehaviour->State(), 0.5f);
    Walk(player, kOutside);
    EXPECT_FALSE(dispenser->IsPlayerEnteredZone());
    EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->IsActive());
    Seconds(2.0f * duration);
    EXPECT_TRUE(player->arrivals.empty());
    // The faded indicator has gone inactive; the next visit brings it back from zero.
    EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->gameObject()->ActiveSelf());

    const float reentered = Walk(player, kInside);
    EXPECT_TRUE(dispenser->waitingIndicatorBehaviour->IsActive());
    Seconds(0.7f * duration);
    EXPECT_TRUE(player->arrivals.empty());  // a resumed circle would have finished by now
    Seconds(0.5f * duration);
    ASSERT_EQ(player->arrivals.size(), 1u);
    EXPECT_NEAR(player->arrivals[0] - reentered, duration, kTolerance);
}

// Stepping out and straight back in during the pause after an item: one circle, not two.
TEST_F(DispenserTest, ReenteringDuringThePauseRunsOneCircle) {
    const float duration = DispenserBuilding::ItemPickUpDuration();
    TestCarrier* player = MakePlayer(3);
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
    Frames(2);
    Walk(player, kInside);
    UntilFirstItem(player);
    ASSERT_EQ(player->arrivals.size(), 1u);
    Walk(player, kOutside);
    const float back = Walk(player, kInside);  // back within the 0.1 s pause
    Seconds(0.08f);
    // The pause left from the first visit does not restart the circle under the player.
    EXPECT_NEAR(dispenser->waitingIndicatorBehaviour->State(), (engine::Time::time - back) / duration,
                kTolerance / duration);
    Seconds(duration);
    ASSERT_EQ(player->arrivals.size(), 2u);
    EXPECT_NEAR(player->arrivals[1] - back, duration, kTolerance);
}

// A locked dispenser does nothing for the player or a nurse, whatever their arms hold.
TEST_F(DispenserTest, ALockedDispenserIgnoresThePlayerAndNurses) {
    struct Case {
        const char* name;
        int capacity;
        int carried;
    };
    const Case cases[] = {{"empty arms", 3, 0}, {"full arms", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World local;
        engine::Time::Reset();
        maxTexts.clear();
        registry = GameObject::Create("Item Controller")->AddComponent<ItemController>();
        registry->itemsDatabase.items = {MakeItem(Item::Type::Soap, "Soap Model", "soap")};
        registry->indicatorObject = "Item Indicator";
        registry->Initialise();
        TestCarrier* player = MakePlayer(c.capacity);
        for (int i = 0; i < c.carried; ++i) {
            player->AddItem(Item::Type::Soap);
        }
        GameObject* nurseObject = GameObject::Create("Nurse");
        auto* nurse = nurseObject->AddComponent<TestCarrier>();
        DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap, false);
        EXPECT_FALSE(dispenser->IsUnlocked());
        EXPECT_TRUE(dispenser->lockedObject->ActiveSelf());

        player->transform()->SetPosition(kInside);
        for (int i = 0; i < 150; ++i) {
            local.Frame(kFrame);
        }
        dispenser->PickItem(nurse);
        EXPECT_FALSE(dispenser->IsPlayerEnteredZone());
        EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->IsActive());
        EXPECT_EQ(static_cast<int>(player->items.size()), c.carried);
        EXPECT_TRUE(nurse->items.empty());
        EXPECT_TRUE(maxTexts.empty());
        EXPECT_EQ(dispenser->rotateTransform->LocalRotation(), engine::Quaternion(1, 0, 0, 0));

        // Unlocked, the nurse gets an item at once, without a fill, and the player who stands
        // there is served as if just arrived.
        dispenser->SetUnlockState(true);
        EXPECT_FALSE(dispenser->lockedObject->ActiveSelf());
        dispenser->PickItem(nurse);
        EXPECT_EQ(nurse->items.size(), 1u);
        const bool room = c.carried < c.capacity;
        EXPECT_TRUE(dispenser->IsPlayerEnteredZone());
        EXPECT_EQ(dispenser->waitingIndicatorBehaviour->IsActive(), room);
        EXPECT_EQ(maxTexts.size(), room ? 0u : 1u);
    }
}

// Locking the machine while the player waits ends the fill: no item comes out of a locked dispenser.
TEST_F(DispenserTest, LockingDuringAFillEndsIt) {
    const float duration = DispenserBuilding::ItemPickUpDuration();
    TestCarrier* player = MakePlayer(3);
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
    Frames(2);
    Walk(player, kInside);
    Seconds(0.5f * duration);
    dispenser->SetUnlockState(false);
    Seconds(2.0f * duration);
    EXPECT_TRUE(player->arrivals.empty());
    EXPECT_FALSE(dispenser->IsPlayerEnteredZone());
    // Unlocked again with the player still inside: a whole new fill.
    dispenser->SetUnlockState(true);
    const float unlocked = engine::Time::time;
    Seconds(duration + 0.05f);
    ASSERT_EQ(player->arrivals.size(), 1u);
    EXPECT_NEAR(player->arrivals[0] - unlocked, duration, kTolerance);
    // Unlocking an unlocked dispenser changes nothing.
    dispenser->SetUnlockState(true);
    Seconds(0.5f * duration);
    EXPECT_EQ(player->arrivals.size(), 1u);
}

// Arms that fill up from elsewhere during a fill get no item beyond their capacity.
TEST_F(DispenserTest, ArmsFilledDuringAFillGetNoExtraItem) {
    const float duration = DispenserBuilding::ItemPickUpDuration();
    TestCarrier* player = MakePlayer(2);
    MakeDispenser(Item::Type::Soap);
    Frames(2);
    Walk(player, kInside);
    Seconds(0.5f * duration);
    player->AddItem(Item::Type::Pill);
    player->AddItem(Item::Type::Pill);
    Seconds(duration);
    EXPECT_EQ(player->items.size(), 2u);
    EXPECT_FALSE(player->HasItem(Item::Type::Soap));
    EXPECT_EQ(maxTexts.size(), 1u);
}

// A dispenser of an item without a record logs once and stops, instead of filling forever.
TEST_F(DispenserTest, AnItemWithoutARecordStopsTheCycles) {
    TestCarrier* player = MakePlayer(3);
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Injection);
    EXPECT_EQ(Logged("[Item System]: Item Injection can't be found in the database!"), 1);  // the icon
    Frames(2);
    Walk(player, kInside);
    Seconds(5.0f);
    EXPECT_TRUE(player->items.empty());
    EXPECT_EQ(Logged("[Item System]: Item Injection can't be found in the database!"), 2);
    EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->IsActive());
}

// The flap swings to -98 degrees about x, waits 0.1 s and swings back.
TEST_F(DispenserTest, TheFlapOpensAndClosesWhenAnItemComesOut) {
    auto* nurse = GameObject::Create("Nurse")->AddComponent<TestCarrier>();
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Pill);
    engine::Transform* flap = dispenser->rotateTransform;
    Frames(1);
    dispenser->PickItem(nurse);
    Seconds(dispenser->openTime + 0.04f);
    const engine::Quaternion open = engine::Quat::Euler(-98.0f, 0.0f, 0.0f);
    EXPECT_NEAR(std::abs(glm::dot(flap->LocalRotation(), open)), 1.0f, 1e-4f);
    Seconds(DispenserBuilding::kNextCycleDelay + dispenser->closeTime + 0.04f);
    EXPECT_NEAR(std::abs(glm::dot(flap->LocalRotation(), engine::Quaternion(1, 0, 0, 0))), 1.0f, 1e-4f);
    EXPECT_EQ(nurse->items.size(), 1u);
}

// Only bodies tagged "Player" count: a carrier with another tag walks through untouched.
TEST_F(DispenserTest, OnlyThePlayerTagIsServed) {
    TestCarrier* visitor = MakePlayer(3, kOutside, "Visitor");
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
    Frames(2);
    Walk(visitor, kInside);
    Seconds(2.0f);
    EXPECT_FALSE(dispenser->IsPlayerEnteredZone());
    EXPECT_TRUE(visitor->items.empty());
}

// A second carrier stepping in during the pause after the first one's item: the restart the pause
// had scheduled is dropped, and the newcomer gets one fill counted from its own arrival, not a
// fill restarted under it a moment later.
TEST_F(DispenserTest, ASecondCarrierEnteringDuringThePauseGetsOneFillFromItsArrival) {
    const float duration = DispenserBuilding::ItemPickUpDuration();
    TestCarrier* first = MakePlayer(3);
    TestCarrier* second = MakePlayer(3, Vector3(0.0f, 0.0f, -20.0f));
    DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap);
    Frames(2);
    Walk(first, kInside);
    UntilFirstItem(first);
    ASSERT_EQ(first->arrivals.size(), 1u);
    const float entered = Walk(second, Vector3(0.6f, 0.0f, 0.0f));  // within the 0.1 s pause
    ASSERT_LT(entered - first->arrivals[0], DispenserBuilding::kNextCycleDelay);
    Seconds(0.08f);
    EXPECT_NEAR(dispenser->waitingIndicatorBehaviour->State(), (engine::Time::time - entered) / duration,
                kTolerance / duration);
    Seconds(duration);
    ASSERT_EQ(second->arrivals.size(), 1u);
    EXPECT_NEAR(second->arrivals[0] - entered, duration, kTolerance);
    EXPECT_EQ(first->arrivals.size(), 1u);  // the dispenser serves the one who came last
}
