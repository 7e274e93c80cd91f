// Nurses on a real navigation mesh with real cats, tables and dispensers: the whole loop, the
// fallbacks without a dispenser or a free table, which tables a nurse claims and gives up, and
// that only the required item cures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/hospital/CarersFixture.h"

using namespace carers_test;

namespace {

class NurseTest : public CarersFixture {
protected:
    static constexpr Vector3 kTableSpot{6.0f, 0.0f, 0.0f};
    static constexpr Vector3 kDispenserSpot{-8.0f, 0.0f, 0.0f};
    static constexpr Vector3 kWaitingSpot{0.0f, 0.0f, 6.0f};

    DispenserBuilding* Soap(bool unlocked = true) {
        DispenserBuilding* dispenser = MakeDispenser(Item::Type::Soap, unlocked);
        dispenser->transform()->SetPosition(kDispenserSpot);
        zone->dispensers.emplace_back(dispenser);
        return dispenser;
    }
    // Runs for a while and records every state the nurse was seen in, in order, without repeats.
    std::vector<NurseState> Watch(NurseBehaviour* nurse, float seconds) {
        std::vector<NurseState> seen{StateOf(nurse)};
        RunUntil(
            [&] {
                if (StateOf(nurse) != seen.back()) seen.push_back(StateOf(nurse));
                return false;
            },
            seconds);
        return seen;
    }
    static int Count(const std::vector<NurseState>& seen, NurseState state) {
        return static_cast<int>(std::count(seen.begin(), seen.end(), state));
    }
};

}  // namespace

// A waiting cat is carried to the table, the soap fetched from the dispenser, the cat cured: its
// reward reaches the zone's money stack and the table is free again; the nurse ends empty-handed.
TEST_F(NurseTest, TheFullLoopCuresAWaitingCatAndPaysTheZone) {
    TableBehaviour* table = MakeTables({{kTableSpot, {Animal::Type::Cat_01}}})[0];
    Soap();
    AnimalBehaviour* animal = MakeWaitingCat(kWaitingSpot);
    NurseBehaviour* nurse = HireNurse();
    EXPECT_EQ(StateOf(nurse), NurseState::Waiting);

    std::vector<NurseState> seen{StateOf(nurse)};
    bool tableClaimedBeforePlacing = false;
    bool soapInHandsBeforeCure = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (StateOf(nurse) != seen.back()) seen.push_back(StateOf(nurse));
            if (StateOf(nurse) == NurseState::DeliveringAnimal && !table->IsAnimalPlaced()) {
                tableClaimedBeforePlacing |= table->IsBusy();
            }
            if (!animal->IsCured()) soapInHandsBeforeCure = nurse->HasItem(Item::Type::Soap);
            return stack->added > 0;
        },
        60.0f));
    const std::vector<NurseState> loop = {NurseState::Waiting, NurseState::PickingAnimal,
                                          NurseState::DeliveringAnimal, NurseState::PickingItem,
                                          NurseState::DeliveringItem};
    ASSERT_GE(seen.size(), loop.size());
    EXPECT_EQ(std::vector<NurseState>(seen.begin(), seen.begin() + loop.size()), loop);
    EXPECT_TRUE(tableClaimedBeforePlacing);
    EXPECT_TRUE(soapInHandsBeforeCure);
    EXPECT_EQ(stack->money, kReward);
    EXPECT_TRUE(animal->IsCured());
    EXPECT_FALSE(table->IsAnimalPlaced());
    EXPECT_FALSE(table->IsBusy());
    EXPECT_FALSE(nurse->IsItemCarrying());
    EXPECT_FALSE(nurse->IsAnimalCarrying());
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 0);
    EXPECT_EQ(zone->TableAnimalsAmount(), 0);
    // With nothing left to do it goes back to an idle spot and waits there.
    ASSERT_TRUE(RunUntil([&] { return StateOf(nurse) == NurseState::Waiting; }, 20.0f));
    EXPECT_LE(engine::Vec3::Distance(nurse->transform()->Position(), idlePoint->transform()->Position()), 2.5f);
}

// With the only soap dispenser locked, the nurse lays the cat on the table and then keeps trying:
// the item fetch fails at once, it walks to a new idle spot and waits, again and again, never curing.
TEST_F(NurseTest, WithoutAnUnlockedDispenserTheNurseKeepsLoopingWithoutCuring) {
    TableBehaviour* table = MakeTables({{kTableSpot, {Animal::Type::Cat_01}}})[0];
    Soap(false);
    AnimalBehaviour* animal = MakeWaitingCat(kWaitingSpot);
    NurseBehaviour* nurse = HireNurse();
    ASSERT_TRUE(RunUntil([&] { return table->IsAnimalPlaced(); }, 30.0f));
    const std::vector<NurseState> seen = Watch(nurse, 40.0f);
    EXPECT_GE(Count(seen, NurseState::ReturnToWaiting), 3);
    EXPECT_GE(Count(seen, NurseState::Waiting), 3);
    EXPECT_EQ(Count(seen, NurseState::DeliveringItem), 0);
    EXPECT_FALSE(animal->IsCured());
    EXPECT_EQ(StateOf(animal), AnimalState::PlacedOnTable);
    EXPECT_FALSE(animal->IsBusy());  // a failed fetch reserves nothing, so the player or others may treat it
    EXPECT_EQ(stack->added, 0);
    EXPECT_FALSE(nurse->IsItemCarrying());
}

// With no free table the nurse waits at its spot holding the cat, and delivers it as soon as a
// table frees up.
TEST_F(NurseTest, WithNoFreeTableTheNurseWaitsHoldingItsCatAndDeliversWhenOneFreesUp) {
    TableBehaviour* table = MakeTables({{kTableSpot, {Animal::Type::Cat_01}}})[0];
    table->MarkAsBusy();  // claimed by someone else
    Soap();
    AnimalBehaviour* animal = MakeWaitingCat(kWaitingSpot);
    NurseBehaviour* nurse = HireNurse();
    ASSERT_TRUE(RunUntil([&] { return nurse->IsAnimalCarrying(); }, 30.0f));
    ASSERT_TRUE(RunUntil([&] { return StateOf(nurse) == NurseState::Waiting; }, 5.0f));
    const Vector3 waitingAt = nurse->transform()->Position();
    const std::vector<NurseState> seen = Watch(nurse, 12.0f);
    EXPECT_EQ(seen, std::vector<NurseState>{NurseState::Waiting});
    EXPECT_TRUE(nurse->IsAnimalCarrying());
    EXPECT_EQ(nurse->AnimalBehaviour(), animal);
    EXPECT_EQ(StateOf(animal), AnimalState::Picked);
    EXPECT_LE(engine::Vec3::Distance(nurse->transform()->Position(), waitingAt), 0.05f);

    table->ResetTable();  // the claim ends
    ASSERT_TRUE(RunUntil([&] { return table->IsAnimalPlaced(); }, 20.0f));
    EXPECT_EQ(table->AnimalBehaviour(), animal);
    EXPECT_FALSE(nurse->IsAnimalCarrying());
}

// A nurse claims only a free table that takes its cat, and gives its claim up when placing fails.
TEST_F(NurseTest, ANurseClaimsOnlyATableThatTakesItsCatAndReleasesTheClaimWhenPlacingFails) {
    const std::vector<TableBehaviour*> tables = MakeTables({{Vector3(2.0f, 0.0f, 6.0f), {Animal::Type::Cat_02}},
                                                            {kTableSpot, {Animal::Type::Cat_01}},
                                                            {Vector3(-4.0f, 0.0f, 8.0f), {Animal::Type::Cat_02}}});
    TableBehaviour* takesIt = tables[1];
    Soap();
    MakeWaitingCat(kWaitingSpot);
    NurseBehaviour* nurse = HireNurse();
    ASSERT_TRUE(RunUntil([&] { return StateOf(nurse) == NurseState::DeliveringAnimal; }, 30.0f));
    EXPECT_TRUE(takesIt->IsBusy());
    EXPECT_FALSE(tables[0]->IsBusy());
    EXPECT_FALSE(tables[2]->IsBusy());

    // On the way the table stops taking this cat: the placing fails, the claim ends, and with no
    // other table for it the nurse waits holding it.
    takesIt->allowedAnimalTypes = {Animal::Type::Cat_02};
    ASSERT_TRUE(RunUntil([&] { return StateOf(nurse) == NurseState::Waiting; }, 20.0f));
    EXPECT_FALSE(takesIt->IsAnimalPlaced());
    EXPECT_FALSE(takesIt->IsBusy());
    for (TableBehaviour* table : tables) {
        EXPECT_FALSE(table->IsBusy());
        EXPECT_FALSE(table->IsAnimalPlaced());
    }
    EXPECT_TRUE(nurse->IsAnimalCarrying());

    // The cat of the other kind goes to a table of its kind.
    takesIt->allowedAnimalTypes = {Animal::Type::Cat_01};
    ASSERT_TRUE(RunUntil([&] { return takesIt->IsAnimalPlaced(); }, 20.0f));
    EXPECT_FALSE(tables[0]->IsAnimalPlaced());
    EXPECT_FALSE(tables[2]->IsAnimalPlaced());
}

// An item taken while a cat still flies onto the stack throws the cat: once down where it was thrown
// it only walks on, and is not dragged back to the nurse's emptied holder by the rest of its flight.
TEST_F(NurseTest, ACatThrownWhileStillFlyingStaysWhereItLands) {
    NurseBehaviour* nurse = HireNurse();
    AnimalBehaviour* cat = MakeWaitingCat(nurse->transform()->Position() + Vector3(2.0f, 0.0f, 0.0f));
    cat->PickAnimal(nurse);
    ASSERT_EQ(nurse->CarryingAnimalsAmount(), 1);
    Frames(2);  // under way, far from landing
    ASSERT_FALSE(nurse->HasLandedAnimal());
    const AnimalState carried = StateOf(cat);
    ASSERT_NE(nurse->AddItem(Item::Type::Soap), nullptr);
    EXPECT_EQ(nurse->CarryingAnimalsAmount(), 0);
    ASSERT_TRUE(RunUntil([&] { return StateOf(cat) != carried; }, 1.0f));  // down, and told so
    const Vector3 landed = cat->transform()->Position();
    const float window = CarrierStack::kAnimalFlightDuration;  // longer than the flight had left
    float farthest = 0.0f;
    RunUntil(
        [&] {
            Vector3 moved = cat->transform()->Position() - landed;
            moved.y = 0.0f;
            farthest = std::max(farthest, engine::Vec3::Magnitude(moved));
            return false;
        },
        window);
    EXPECT_EQ(cat->transform()->Parent(), nullptr);
    EXPECT_LE(farthest, AnimalBehaviour::MOVEMENT_SEEED_RUN * window + 0.1f);
}

// A cat is cured only by the item its sickness requires: a nurse whose soap dispenser refused it
// comes back empty-handed, or holding only the pill it already had, and does not cure; it keeps the
// cat reserved and cures it once the dispenser gives soap again.
struct WrongHandsCase {
    const char* name;
    Item::Type alreadyHeld;
};
class NurseCureTest : public NurseTest, public ::testing::WithParamInterface<WrongHandsCase> {};

TEST_P(NurseCureTest, ANurseCuresOnlyWithTheItemTheSicknessRequires) {
    TableBehaviour* table = MakeTables({{kTableSpot, {Animal::Type::Cat_01}}})[0];
    DispenserBuilding* soap = Soap();
    AnimalBehaviour* animal = MakeWaitingCat(kWaitingSpot);
    NurseBehaviour* nurse = HireNurse();
    ASSERT_TRUE(RunUntil([&] { return StateOf(nurse) == NurseState::PickingItem; }, 40.0f));
    ASSERT_TRUE(table->IsAnimalPlaced());
    soap->SetUnlockState(false);  // locked while the nurse walks to it
    if (GetParam().alreadyHeld != Item::Type::None) {
        ASSERT_NE(nurse->AddItem(GetParam().alreadyHeld), nullptr);
    }
    bool carriedItToTheCat = false;
    std::vector<NurseState> seen{StateOf(nurse)};
    RunUntil(
        [&] {
            if (StateOf(nurse) != seen.back()) seen.push_back(StateOf(nurse));
            if (StateOf(nurse) == NurseState::DeliveringItem && GetParam().alreadyHeld != Item::Type::None) {
                carriedItToTheCat |= nurse->HasItem(GetParam().alreadyHeld);
            }
            return false;
        },
        25.0f);
    EXPECT_GE(Count(seen, NurseState::DeliveringItem), 1);
    if (GetParam().alreadyHeld != Item::Type::None) {
        EXPECT_TRUE(carriedItToTheCat);
        EXPECT_FALSE(nurse->HasItem(GetParam().alreadyHeld));  // thrown away when the cure failed
    }
    EXPECT_FALSE(animal->IsCured());
    EXPECT_EQ(StateOf(animal), AnimalState::PlacedOnTable);
    EXPECT_EQ(stack->added, 0);
    EXPECT_TRUE(table->IsAnimalPlaced());
    EXPECT_TRUE(animal->IsBusy());
    EXPECT_EQ(nurse->ReservedAnimal(), animal);

    soap->SetUnlockState(true);
    ASSERT_TRUE(RunUntil([&] { return animal->IsCured(); }, 30.0f));
    EXPECT_EQ(stack->money, kReward);
    EXPECT_EQ(nurse->ReservedAnimal(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hands, NurseCureTest,
                         ::testing::Values(WrongHandsCase{"EmptyHanded", Item::Type::None},
                                           WrongHandsCase{"HoldingAPill", Item::Type::Pill}),
                         [](const ::testing::TestParamInfo<WrongHandsCase>& c) { return std::string(c.param.name); });
