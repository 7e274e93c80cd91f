// A sick animal's life in its zone: the pick-up timer, the pause after a drop, standing still when
// frozen, lying on a table, the cure and the hop off the table to meet the visitor taking it home.
#include <gtest/gtest.h>

#include "hospital/actors/animals/AnimalReturnToWaitingStateBehaviour.h"
#include "platform/particles/ParticleSystem.h"
#include "tests/hospital/AnimalFixture.h"

using namespace animal_test;

namespace {

class AnimalBehaviourTest : public AnimalFixture {
protected:
    void SetUp() override {
        AnimalFixture::SetUp();
        attachSpawner = true;
        StartHospital();
        spawner->DisableAutoSpawn();  // the tests send their own patients
        fullToken = AnimalBehaviour::OnCarrierFull().Add([this](IAnimalCarrying*) { ++fullPopUps; });
    }
    void TearDown() override {
        AnimalBehaviour::OnCarrierFull().Remove(fullToken);
        AnimalFixture::TearDown();
    }
    static AnimalState StateOf(const AnimalBehaviour* cat) {
        return cat->AnimalStateMachineController()->CurrentState();
    }
    static int ActiveItemIndicators() {
        auto* items = GameObject::Find("Game")->GetComponent<ItemController>();
        int n = 0;
        for (const auto& copy : items->IndicatorPool()->PooledObjects()) n += copy && copy->ActiveSelf();
        return n;
    }
    FakeAnimalTable* MakeTable() {
        GameObject* table = GameObject::Create("Table");
        table->transform()->SetPosition(kSpawnerAt + Vector3(6.0f, 0.0f, 0.0f));
        return table->AddComponent<FakeAnimalTable>();
    }
    // Picked by the carrier (who stays far away) and laid on the table.
    AnimalBehaviour* CatOnTable(FakeCarrier* carrier, FakeAnimalTable* table) {
        AnimalBehaviour* cat = WaitingCat();
        cat->PickAnimal(carrier);
        cat->transform()->SetParent(table->transform(), false);
        cat->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        cat->OnAnimalPlacedOnTable(table);
        Frames(1);
        return cat;
    }

    int fullPopUps = 0;
    engine::Event<IAnimalCarrying*>::Token fullToken = 0;
};

}  // namespace

// Leaving before the timer is full cancels the pick-up; coming back starts a new timer from full,
// and only a full timer hands the animal to the carrier.
TEST_F(AnimalBehaviourTest, LeavingCancelsThePickUpAndComingBackStartsItFull) {
    AnimalBehaviour* cat = WaitingCat();
    ASSERT_EQ(StateOf(cat), AnimalState::Waiting);
    EXPECT_EQ(ZoneAt(0)->WaitingAnimalsAmount(), 1);
    FakeCarrier* carrier = MakeCarrier();

    WalkTo(carrier, cat->transform()->Position());
    WaitingIndicatorBehaviour* first = cat->ActiveWaitingIndicator();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(cat->IsMoving());  // it stops for the player
    Seconds(0.6f);
    EXPECT_NEAR(first->State(), 0.6f / kPickUpDuration, 0.06f);

    WalkTo(carrier, kFarAway);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(cat->ActiveWaitingIndicator(), nullptr);
    EXPECT_TRUE(cat->IsMoving());  // and wanders on once the player has gone
    Seconds(1.0f);
    EXPECT_TRUE(carrier->animals.empty());
    EXPECT_FALSE(cat->IsPicked());

    WalkTo(carrier, cat->transform()->Position());
    WaitingIndicatorBehaviour* second = cat->ActiveWaitingIndicator();
    ASSERT_NE(second, nullptr);
    EXPECT_LT(second->State(), 0.1f);
    Seconds(0.8f * kPickUpDuration);
    EXPECT_TRUE(carrier->animals.empty());
    Seconds(0.3f * kPickUpDuration);
    ASSERT_EQ(carrier->animals.size(), 1u);
    EXPECT_EQ(carrier->animals[0], cat);
    EXPECT_TRUE(cat->IsPicked());
    EXPECT_EQ(StateOf(cat), AnimalState::Picked);
    EXPECT_EQ(ZoneAt(0)->WaitingAnimalsAmount(), 0);
    EXPECT_EQ(cat->ActiveWaitingIndicator(), nullptr);
}

// From a visitor's hands: a carrier with room takes it over (the visitor lets go); a full one gets
// the capacity pop-up and no timer.
TEST_F(AnimalBehaviourTest, TakingAnAnimalFromAVisitorsHands) {
    auto* visitor = dynamic_cast<FakeVisitor*>(
        spawner->SpawnVisitorWithRandomAnimal(Animal::Type::Cat_01, SicknessType::Dirt));
    ASSERT_NE(visitor, nullptr);
    AnimalBehaviour* cat = visitor->carried;
    ASSERT_EQ(StateOf(cat), AnimalState::Carrying);
    FakeCarrier* carrier = MakeCarrier();

    carrier->capacity = 0;
    WalkTo(carrier, cat->transform()->Position());
    EXPECT_EQ(fullPopUps, 1);
    EXPECT_EQ(cat->ActiveWaitingIndicator(), nullptr);
    WalkTo(carrier, kFarAway);

    carrier->capacity = 3;
    WalkTo(carrier, cat->transform()->Position());
    ASSERT_NE(cat->ActiveWaitingIndicator(), nullptr);
    Seconds(kPickUpDuration + 0.1f);
    EXPECT_EQ(visitor->carried, nullptr);
    EXPECT_EQ(cat->AnimalHolder(), nullptr);
    ASSERT_EQ(carrier->animals.size(), 1u);
    EXPECT_EQ(StateOf(cat), AnimalState::Picked);
    // Picking again is ignored.
    cat->PickAnimal(carrier);
    EXPECT_EQ(carrier->animals.size(), 1u);
    EXPECT_EQ(fullPopUps, 1);
}

// A dropped animal runs back to the waiting area and gets no pick-up timer during the first 2.0 s,
// even with the player right beside it; after that, coming near starts one.
TEST_F(AnimalBehaviourTest, NoPickUpTimerDuringTheFirstTwoSecondsAfterADrop) {
    AnimalBehaviour* cat = WaitingCat();
    FakeCarrier* carrier = MakeCarrier();
    cat->PickAnimal(carrier);
    carrier->RemoveAnimal(cat);
    cat->transform()->SetPosition(kSpawnerAt);
    cat->OnAnimalDropped();
    EXPECT_EQ(StateOf(cat), AnimalState::ReturnToWaiting);
    EXPECT_EQ(ZoneAt(0)->WaitingAnimalsAmount(), 1);
    EXPECT_FALSE(cat->IsPicked());

    const float dropped = engine::Time::time;
    while (engine::Time::time < dropped + 1.9f) {
        carrier->transform()->SetPosition(cat->transform()->Position());
        Frames(1);
        ASSERT_EQ(cat->ActiveWaitingIndicator(), nullptr);
    }
    WalkTo(carrier, kFarAway);
    Seconds(0.2f);
    WalkTo(carrier, cat->transform()->Position());
    ASSERT_NE(cat->ActiveWaitingIndicator(), nullptr);
    EXPECT_TRUE(cat->ActiveWaitingIndicator()->IsActive());
}

// A waiting animal turns to face the player who comes near; one frozen in ice neither wanders nor
// turns, though it can still be picked up. Cured, it may move again.
TEST_F(AnimalBehaviourTest, AFrozenAnimalNeitherWandersNorTurns) {
    const struct {
        const char* name;
        SicknessType sickness;
        bool frozen;
    } cases[] = {{"dirty", SicknessType::Dirt, false}, {"frozen", SicknessType::Temperature, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimalBehaviour* cat = WaitingCat(c.sickness);
        const Vector3 start = cat->transform()->Position();
        EXPECT_EQ(cat->IsMovementAllowed(), !c.frozen);
        Seconds(1.0f);
        EXPECT_EQ(cat->IsMoving(), !c.frozen);
        EXPECT_EQ(cat->NavMeshAgent()->Enabled(), !c.frozen);
        if (c.frozen) {
            EXPECT_FALSE(cat->AnimalAnimator()->Enabled());
            EXPECT_LT(glm::distance(cat->transform()->Position(), start), 1e-4f);
        }
        // The player steps in beside it, off its facing direction.
        const Vector3 at = cat->transform()->Position();
        const engine::Quaternion facing = cat->transform()->Rotation();
        const Vector3 side = glm::normalize(cat->transform()->Right());
        FakeCarrier* carrier = MakeCarrier();
        WalkTo(carrier, at + side * 0.9f);
        Seconds(0.3f);
        EXPECT_NE(cat->ActiveWaitingIndicator(), nullptr);
        const Vector3 forward = cat->transform()->Forward();
        if (c.frozen) {
            EXPECT_GT(std::abs(glm::dot(cat->transform()->Rotation(), facing)), 0.9999f);
        } else {
            EXPECT_GT(glm::dot(glm::normalize(Vector3(forward.x, 0, forward.z)), side), 0.95f);
            EXPECT_FALSE(cat->IsMoving());
        }
        WalkTo(carrier, kFarAway);
        Seconds(0.5f);
        EXPECT_EQ(cat->IsMoving(), !c.frozen);
        if (c.frozen) {
            EXPECT_LT(glm::distance(cat->transform()->Position(), at), 1e-4f);
            cat->DisableSickness();
            EXPECT_TRUE(cat->IsMovementAllowed());
            EXPECT_TRUE(cat->AnimalAnimator()->Enabled());
        }
        cat->gameObject()->SetActive(false);
        carrier->gameObject()->SetActive(false);
    }
}

// Laid on a table, the animal shows the item it needs above the table once, however often it is
// told; it can no longer be picked up by walking near (its outline is off).
TEST_F(AnimalBehaviourTest, PlacedOnATableTwiceShowsOneItemIndicator) {
    FakeCarrier* carrier = MakeCarrier();
    FakeAnimalTable* table = MakeTable();
    AnimalBehaviour* cat = CatOnTable(carrier, table);
    EXPECT_EQ(StateOf(cat), AnimalState::PlacedOnTable);
    ItemIndicatorBehaviour* indicator = cat->ItemIndicator();
    ASSERT_NE(indicator, nullptr);
    cat->OnAnimalPlacedOnTable(table);
    EXPECT_EQ(cat->ItemIndicator(), indicator);
    EXPECT_EQ(ActiveItemIndicators(), 1);
    EXPECT_LT(glm::distance(indicator->transform()->Position(),
                            table->transform()->Position() + AnimalBehaviour::kItemIndicatorOffset),
              1e-4f);
    EXPECT_FALSE(cat->Outline()->Enabled());
    EXPECT_FALSE(cat->IsPicked());
    EXPECT_EQ(cat->TableBehaviour(), table);
}

// Only a carrier with the required item cures it, once: the item is used up, the reward goes to the
// zone's money stack and the table is told; a second later the animal hops off, a visitor is sent to
// take it home and it walks off to meet it.
TEST_F(AnimalBehaviourTest, CuredOnceByTheRequiredItemThenHopsOffToItsVisitor) {
    FakeCarrier* carrier = MakeCarrier();
    FakeAnimalTable* table = MakeTable();
    AnimalBehaviour* cat = CatOnTable(carrier, table);
    EXPECT_EQ(cat->RequiredItem(), Item::Type::Soap);
    FakeCarrier* nurse = MakeCarrier();
    nurse->items = {Item::Type::Pill};
    EXPECT_FALSE(cat->CanBeCured(nurse));
    EXPECT_FALSE(cat->CanBeCured(nullptr));
    WalkTo(nurse, cat->transform()->Position());
    EXPECT_FALSE(cat->IsCured());
    WalkTo(nurse, kFarAway);

    carrier->items = {Item::Type::Soap, Item::Type::Soap};
    ASSERT_TRUE(cat->CanBeCured(carrier));
    WalkTo(carrier, cat->transform()->Position());
    ASSERT_TRUE(cat->IsCured());
    EXPECT_EQ(carrier->items.size(), 1u);
    EXPECT_EQ(money->money, 10);
    ASSERT_EQ(table->curedBy.size(), 1u);
    EXPECT_EQ(table->curedBy[0], carrier->transform());
    EXPECT_EQ(cat->ItemIndicator(), nullptr);
    EXPECT_EQ(cat->ActiveSickness(), nullptr);
    EXPECT_FALSE(cat->CanBeCured(carrier));
    cat->CureAnimal(carrier);
    EXPECT_EQ(money->money, 10);
    EXPECT_EQ(carrier->items.size(), 1u);
    // A cured animal shows no pick-up timer.
    cat->CreateWaitingIndicator(carrier);
    EXPECT_EQ(cat->ActiveWaitingIndicator(), nullptr);

    Seconds(0.9f);
    EXPECT_EQ(cat->transform()->Parent(), table->transform());
    Seconds(0.7f);
    EXPECT_EQ(cat->transform()->Parent(), nullptr);
    EXPECT_NEAR(cat->transform()->Position().y, 0.0f,
                0.15f);  // on the floor (the agent keeps it on the mesh)
    EXPECT_EQ(StateOf(cat), AnimalState::Leaving);
    FakeVisitor* collector = nullptr;
    for (const auto& copy : LevelSystem::LevelController::VisitorPool()->MultiPooledObjects()[0]) {
        auto* v = copy ? copy->GetComponent<FakeVisitor>() : nullptr;
        if (v && v->taken == cat) collector = v;
    }
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->spawner, spawner);
    EXPECT_EQ(spawner->SpawnedVisitorsCount(), 1);  // the one that brought it; the collector is not counted
    EXPECT_EQ(money->money, 10);
}

// The stack height of an animal is its record's plus what its look adds.
TEST_F(AnimalBehaviourTest, CarryingHeightIncludesTheLook) {
    AnimalBehaviour* cat = WaitingCat(SicknessType::Temperature);
    ASSERT_NE(cat->ActiveSicknessBehaviour(), nullptr);
    cat->ActiveSicknessBehaviour()->extraCarryingHeight = 0.4f;
    EXPECT_FLOAT_EQ(cat->GetCarryingHeight(), 1.4f);
    cat->DisableSickness();
    EXPECT_FLOAT_EQ(cat->GetCarryingHeight(), 1.0f);
    EXPECT_EQ(cat->ActiveSicknessBehaviour(), nullptr);
}

// A dropped animal still running back when the pause is over stops for the player who comes near;
// when the player leaves it only loses the timer and stays standing until someone picks it up.
TEST_F(AnimalBehaviourTest, AReturningAnimalApproachedAfterThePauseStopsAndStaysStanding) {
    AnimalBehaviour* cat = WaitingCat();
    FakeCarrier* carrier = MakeCarrier();
    cat->PickAnimal(carrier);
    carrier->RemoveAnimal(cat);
    // Far from the walking box, so that it is still on its way after the pause.
    cat->transform()->SetPosition(kSpawnerAt + Vector3(-14.0f, 0.0f, 0.0f));
    cat->OnAnimalDropped();
    Seconds(AnimalReturnToWaitingStateBehaviour::PICK_UP_DELAY_AFTER_DROP + 0.1f);
    ASSERT_EQ(StateOf(cat), AnimalState::ReturnToWaiting);
    ASSERT_TRUE(cat->IsMoving());

    WalkTo(carrier, cat->transform()->Position());
    ASSERT_NE(cat->ActiveWaitingIndicator(), nullptr);
    EXPECT_FALSE(cat->IsMoving());
    WalkTo(carrier, kFarAway);
    EXPECT_EQ(cat->ActiveWaitingIndicator(), nullptr);
    const Vector3 stoppedAt = cat->transform()->Position();
    Seconds(1.5f);
    EXPECT_EQ(StateOf(cat), AnimalState::ReturnToWaiting);
    EXPECT_FALSE(cat->IsMoving());
    EXPECT_LT(glm::distance(cat->transform()->Position(), stoppedAt), 1e-3f);
    EXPECT_EQ(ZoneAt(0)->WaitingAnimalsAmount(), 1);  // still there to be picked up
}

// Once it has hopped off its table the cured animal trails hearts: the effect follows it and ends
// some 4 s later.
TEST_F(AnimalBehaviourTest, ACuredAnimalTrailsHeartsForFourSeconds) {
    engine::Templates::Register("Trail Of Hearts",
                                [](GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    ParticlesController::RegisterParticle("Heart Trail", "Trail Of Hearts");
    FakeCarrier* carrier = MakeCarrier();
    AnimalBehaviour* cat = CatOnTable(carrier, MakeTable());
    carrier->items = {Item::Type::Soap};
    WalkTo(carrier, cat->transform()->Position());
    ASSERT_TRUE(cat->IsCured());
    EXPECT_EQ(GameObject::Find("Heart Trail"), nullptr);
    Seconds(1.6f);  // the 1 s pause and the 0.5 s hop
    ASSERT_EQ(StateOf(cat), AnimalState::Leaving);
    GameObject* trail = GameObject::Find("Heart Trail");  // played copies carry the effect's name
    ASSERT_NE(trail, nullptr);
    const float started = engine::Time::time;
    Seconds(1.0f);
    ASSERT_EQ(GameObject::Find("Heart Trail"), trail);
    const Vector3 above = cat->transform()->Position() + Vector3(0, 0.5f, 0);
    EXPECT_LT(glm::distance(trail->transform()->Position(), above), 1e-3f);
    engine::ParticleSystem* system = trail->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(system->isEmitting());
    while (engine::Time::time < started + 3.8f) Frames(1);
    EXPECT_TRUE(system->isEmitting());
    Seconds(0.4f);
    EXPECT_FALSE(system->isEmitting());
    Seconds(system->startLifetime + 0.2f);
    EXPECT_EQ(GameObject::Find("Heart Trail"), nullptr);  // over, and back in its pool
}

// Sent back to its pool in the middle of a pick-up and sent again, a cat starts afresh: waiting, not
// picked, and dropped after a new pick-up it walks back as a new one would. Its machine is the same
// one, renewed in place.
TEST_F(AnimalBehaviourTest, ACatTakenFromItsPoolAgainStartsAfresh) {
    AnimalBehaviour* first = WaitingCat();
    FakeCarrier* carrier = MakeCarrier();
    first->PickAnimal(carrier);
    ASSERT_EQ(StateOf(first), AnimalState::Picked);
    const auto* machine = first->AnimalStateMachineController();
    const BaseStateBehaviour* pickedState = machine->ActiveStateBehaviour();
    carrier->RemoveAnimal(first);
    first->gameObject()->SetActive(false);
    Frames(1);

    AnimalBehaviour* again = WaitingCat();
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->AnimalStateMachineController(), machine);
    EXPECT_EQ(StateOf(again), AnimalState::Waiting);
    EXPECT_FALSE(again->IsPicked());
    again->PickAnimal(carrier);
    EXPECT_EQ(StateOf(again), AnimalState::Picked);
    EXPECT_EQ(machine->ActiveStateBehaviour(), pickedState);
    carrier->RemoveAnimal(again);
    again->transform()->SetPosition(kSpawnerAt);
    again->OnAnimalDropped();
    EXPECT_EQ(StateOf(again), AnimalState::ReturnToWaiting);
    EXPECT_FALSE(again->IsPicked());
}
