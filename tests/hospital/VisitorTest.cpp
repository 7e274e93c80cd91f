// Visitors on a real navigation mesh with real cats: the delivery and its put-down through the
// animation event, a cat taken out of the visitor's hands, the collection of a cured cat, shrinking
// back into the pool, and what a visitor lets go of when it is switched off mid-journey.
#include <gtest/gtest.h>

#include <set>

#include "tests/hospital/CarersFixture.h"

using namespace carers_test;

namespace {

// Takes animals as the player does, one at a time, without a stack.
class HandsCarrier : public engine::Component, public IAnimalCarrying {
public:
    AnimalBehaviour* held = nullptr;
    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return held != nullptr; }
    AnimalStorageCase* CarryAnimal(AnimalBehaviour* animal) override {
        held = animal;
        animal->transform()->SetParent(transform(), false);
        return nullptr;
    }
    AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>&) override { return held; }
    void RemoveAnimal(AnimalBehaviour*) override { held = nullptr; }
    bool IsAnimalPickupAllowed() override { return held == nullptr; }
};

class VisitorTest : public CarersFixture {
protected:
    static constexpr Vector3 kFrom{-8.0f, 0.0f, -6.0f};
    static constexpr Vector3 kPlace{0.0f, 0.0f, 4.0f};

    bool InArms(VisitorBehaviour* visitor, AnimalBehaviour* animal) const {
        return visitor->IsAnimalCarrying() && visitor->AnimalBehaviour() == animal &&
               animal->transform()->Parent() == visitor->carryingContainer;
    }
    HandsCarrier* MakeHands() { return GameObject::Create("Hands")->AddComponent<HandsCarrier>(); }
};

}  // namespace

TEST_F(VisitorTest, DeliveryPutsTheCatDownThroughTheAnimationEventThenShrinksBackIntoThePool) {
    AnimalBehaviour* animal = nullptr;
    VisitorBehaviour* visitor = SendDelivery(kFrom, kPlace, &animal);
    EXPECT_EQ(StateOf(visitor), VisitorState::Delivering);  // the mesh was already built
    EXPECT_TRUE(InArms(visitor, animal));
    EXPECT_TRUE(visitor->IsHandEnabled());
    EXPECT_EQ(animal->AnimalHolder(), visitor);
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 1);  // counted while still carried

    // The arrival only starts the "Pick" animation; the cat stays in the arms until its event.
    bool carriedWhenEventFired = false;
    float eventTime = -1.0f;
    visitor->visitorAnimator->AnimationEventRaised().Add([&](const std::string& name) {
        if (name == VisitorAnimatorCallbackHandler::kAnimalPlacedEvent) {
            eventTime = engine::Time::time;
            carriedWhenEventFired = visitor->IsAnimalCarrying();
        }
    });
    ASSERT_TRUE(RunUntil([&] { return !visitor->IsMoving(); }, 20.0f));
    EXPECT_LE(engine::Vec3::Distance(visitor->transform()->Position(), kPlace), 0.6f);
    const float arrival = engine::Time::time;
    EXPECT_TRUE(InArms(visitor, animal));
    Frames(2);
    EXPECT_EQ(StateOf(visitor), VisitorState::Leaving);  // turns back while bending down
    EXPECT_TRUE(InArms(visitor, animal));

    Vector3 visitorAtEvent{0.0f}, forwardAtEvent{0.0f};
    ASSERT_TRUE(RunUntil(
        [&] {
            if (eventTime < 0.0f) {
                visitorAtEvent = visitor->transform()->Position();
                forwardAtEvent = visitor->transform()->Forward();
            }
            return eventTime >= 0.0f;
        },
        2.0f));
    EXPECT_FALSE(carriedWhenEventFired);  // the handler put it down before the event was reported
    EXPECT_NEAR(eventTime - arrival, kPickEventTime, 0.1f);
    EXPECT_EQ(animal->transform()->Parent(), nullptr);
    EXPECT_EQ(StateOf(animal), AnimalState::Carrying);  // still flying to the ground

    ASSERT_TRUE(RunUntil([&] { return StateOf(animal) == AnimalState::Waiting; }, 1.0f));
    EXPECT_NEAR(engine::Time::time - eventTime, 0.3f, 0.05f);
    const Vector3 landing = animal->transform()->Position();
    EXPECT_LE(engine::Vec3::Distance(landing, visitorAtEvent + forwardAtEvent * 2.5f), 0.6f);
    EXPECT_FALSE(visitor->IsHandEnabled());
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 1);
    EXPECT_EQ(zone->GetFreeWaitingAnimal(), animal);

    // Back where it appeared, it shrinks in 0.3 s and its object goes back to the pool.
    ASSERT_TRUE(RunUntil([&] { return !visitor->gameObject()->ActiveSelf(); }, 20.0f));
    EXPECT_LE(engine::Vec3::Distance(visitor->transform()->Position(), kFrom), 0.7f);
    EXPECT_NEAR(visitor->transform()->LocalScale().x, 0.0f, 0.01f);
    EXPECT_TRUE(animal->gameObject()->ActiveSelf());  // the cat it brought stays and waits
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 1);
}

// Taken out of the arms (while walking, or during the 0.3 s put-down move), the cat never reaches
// Waiting through this visitor; the visitor lowers its arms and leaves on the next frame.
TEST_F(VisitorTest, ACatTakenFromTheArmsMakesTheVisitorLeaveWithoutPuttingItDown) {
    const struct {
        const char* name;
        bool duringPutDown;
    } cases[] = {{"while walking", false}, {"during the put-down move", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimalBehaviour* animal = nullptr;
        VisitorBehaviour* visitor = SendDelivery(kFrom, kPlace, &animal);
        HandsCarrier* hands = MakeHands();
        if (c.duringPutDown) {
            bool fired = false;
            visitor->visitorAnimator->AnimationEventRaised().Add([&](const std::string&) { fired = true; });
            ASSERT_TRUE(RunUntil([&] { return fired; }, 20.0f));
            Frames(5);  // 0.1 s into the 0.3 s move
            ASSERT_FALSE(visitor->IsAnimalCarrying());
        } else {
            Seconds(0.5f);
            ASSERT_TRUE(visitor->IsMoving());
        }
        animal->PickAnimal(hands);
        EXPECT_EQ(hands->held, animal);
        EXPECT_FALSE(visitor->IsAnimalCarrying());
        EXPECT_FALSE(visitor->IsHandEnabled());
        EXPECT_EQ(zone->WaitingAnimalsAmount(), 0);
        Frames(1);
        EXPECT_EQ(StateOf(visitor), VisitorState::Leaving);
        Seconds(1.0f);
        EXPECT_EQ(StateOf(animal), AnimalState::Picked);  // no put-down finished behind the carrier's back
        EXPECT_EQ(animal->transform()->Parent(), hands->transform());
        ASSERT_TRUE(RunUntil([&] { return !visitor->gameObject()->ActiveSelf(); }, 20.0f));
        EXPECT_TRUE(animal->gameObject()->ActiveSelf());
        EXPECT_EQ(StateOf(animal), AnimalState::Picked);
    }
}

// A cured cat walks off; the visitor sent for it follows it (a new target every 0.3 s), picks it up
// with a heart, leaves with it and disappears together with it.
TEST_F(VisitorTest, CollectingACuredCatFollowsItPicksItUpAndTakesItBackToThePool) {
    AnimalBehaviour* animal = MakeCat(Vector3(4.0f, 0.0f, 2.0f));
    VisitorBehaviour* visitor = MakeVisitor(kFrom);
    visitor->TakeAnimal(animal);
    animal->FollowVisitor(visitor);
    ASSERT_EQ(StateOf(visitor), VisitorState::PickingAnimal);
    ASSERT_EQ(StateOf(animal), AnimalState::Leaving);

    std::set<std::pair<int, int>> targets;  // distinct destinations, in decimetres
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 t = visitor->MovementTarget();
            targets.insert({static_cast<int>(t.x * 10.0f), static_cast<int>(t.z * 10.0f)});
            return visitor->IsAnimalCarrying();
        },
        20.0f));
    EXPECT_GT(targets.size(), 2u);  // it kept re-targeting the walking cat
    EXPECT_EQ(StateOf(animal), AnimalState::Picked);
    EXPECT_TRUE(InArms(visitor, animal));
    // The heart over the owner (a played copy of "Heart", whatever number its pool gave it).
    GameObject* heart = nullptr;
    for (engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        const std::string& name = system->gameObject()->Name();
        if (system->isPlaying() && (name == "Heart" || name.rfind("Heart ", 0) == 0)) heart = system->gameObject();
    }
    ASSERT_NE(heart, nullptr);
    EXPECT_LE(engine::Vec3::Distance(heart->transform()->Position(),
                                     visitor->transform()->Position() + Vector3(0.0f, 4.0f, 0.0f)),
              0.2f);
    EXPECT_EQ(StateOf(visitor), VisitorState::PickingAnimal);
    Seconds(0.56f);
    EXPECT_EQ(StateOf(visitor), VisitorState::Leaving);

    ASSERT_TRUE(RunUntil([&] { return !visitor->gameObject()->ActiveSelf(); }, 30.0f));
    EXPECT_FALSE(animal->gameObject()->ActiveSelf());  // back to its pool with the visitor
    EXPECT_EQ(animal->transform()->Parent(), nullptr);
    EXPECT_FALSE(visitor->IsAnimalCarrying());
    EXPECT_EQ(visitor->TargetAnimal(), nullptr);
}

// Switched off while the cat it brought is still in its arms, the visitor takes that cat off the
// zone's waiting list and back to its pool, and tells its spawner; nothing of that life runs later.
TEST_F(VisitorTest, AVisitorSwitchedOffWithItsCatInItsArmsTakesTheCatOffTheWaitingList) {
    AnimalBehaviour* animal = nullptr;
    VisitorBehaviour* visitor = SendDelivery(kFrom, kPlace, &animal);
    AnimalBehaviour* other = MakeWaitingCat(Vector3(2.0f, 0.0f, 6.0f));
    ASSERT_EQ(zone->WaitingAnimalsAmount(), 2);
    Seconds(1.0f);
    visitor->gameObject()->SetActive(false);
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 1);
    EXPECT_EQ(zone->GetFreeWaitingAnimal(), other);
    EXPECT_FALSE(animal->gameObject()->ActiveSelf());
    EXPECT_FALSE(visitor->IsAnimalCarrying());

    // Handed out again by the pool, it starts a clean life: no old walk or put-down comes back.
    visitor->gameObject()->SetActive(true);
    visitor->Initialise(spawner, kFrom);
    Seconds(5.0f);
    EXPECT_EQ(StateOf(visitor), VisitorState::Waiting);
    EXPECT_FALSE(visitor->IsMoving());
    EXPECT_LE(engine::Vec3::Distance(visitor->transform()->Position(), kFrom), 0.01f);
    EXPECT_EQ(zone->WaitingAnimalsAmount(), 1);
}

// The player or a nurse standing in its way stops a delivering visitor for as long as it stays; once
// it leaves, the visitor walks on, puts the cat down and leaves half a second after the put-down.
TEST_F(VisitorTest, StandingInTheWayStopsADeliveryUntilThePlayerOrNurseLeaves) {
    const Vector3 away{30.0f, 0.0f, 30.0f};
    const struct {
        const char* name;
        bool nurse;
    } cases[] = {{"the player", false}, {"a nurse", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimalBehaviour* animal = nullptr;
        VisitorBehaviour* visitor = SendDelivery(kFrom, kPlace, &animal);
        GameObject* body = c.nurse ? HireNurse()->gameObject() : MakePlayer(1, away)->gameObject();
        if (c.nurse) {
            body->GetComponent<NurseBehaviour>()->SetEnabled(false);  // stands where it is put
        }
        body->transform()->SetPosition(away);
        Seconds(1.0f);
        ASSERT_TRUE(visitor->IsMoving());
        body->transform()->SetPosition(visitor->transform()->Position() + visitor->transform()->Forward());
        Frames(2);
        EXPECT_FALSE(visitor->IsMoving());
        const Vector3 stoppedAt = visitor->transform()->Position();
        Seconds(3.0f);
        EXPECT_LE(engine::Vec3::Distance(visitor->transform()->Position(), stoppedAt), 0.05f);
        EXPECT_TRUE(InArms(visitor, animal));
        EXPECT_EQ(StateOf(visitor), VisitorState::Delivering);

        body->transform()->SetPosition(away);
        Frames(2);
        EXPECT_TRUE(visitor->IsMoving());
        ASSERT_TRUE(RunUntil([&] { return StateOf(animal) == AnimalState::Waiting; }, 20.0f));
        const float putDown = engine::Time::time;
        EXPECT_EQ(StateOf(visitor), VisitorState::Delivering);  // this arrival only fired "Pick"
        ASSERT_TRUE(RunUntil([&] { return StateOf(visitor) == VisitorState::Leaving; }, 1.0f));
        EXPECT_NEAR(engine::Time::time - putDown, 0.5f, 0.05f);
        body->SetActive(false);
    }
}

// A put-down spot beyond the floor's edge (the floor ends at z = 30) would keep the visitor walking
// on the spot: it goes to the nearest walkable point instead, says so, and puts its cat down there.
TEST_F(VisitorTest, APutDownSpotOffTheFloorIsReplacedByTheNearestWalkablePoint) {
    const struct {
        Vector3 place;
        float expectedZ, tolerance;
        int warnings;
    } cases[] = {{kPlace, kPlace.z, 0.001f, 0}, {{0.0f, 0.0f, 40.0f}, 29.5f, 0.6f, 1}};
    int warned = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.z);
        AnimalBehaviour* animal = nullptr;
        VisitorBehaviour* visitor = SendDelivery(kFrom, c.place, &animal);
        ASSERT_TRUE(RunUntil([&] { return !visitor->IsMoving(); }, 40.0f));
        EXPECT_NEAR(visitor->PlacePosition().z, c.expectedZ, c.tolerance);
        EXPECT_NEAR(visitor->PlacePosition().x, c.place.x, 0.001f);
        EXPECT_LE(engine::Vec3::Distance(visitor->transform()->Position(), visitor->PlacePosition()), 0.6f);
        warned += c.warnings;
        EXPECT_EQ(Logged("is off the walkable floor"), warned);
        ASSERT_TRUE(RunUntil([&] { return StateOf(animal) == AnimalState::Waiting; }, 2.0f));
        ASSERT_TRUE(RunUntil([&] { return !visitor->gameObject()->ActiveSelf(); }, 40.0f));
    }
}

TEST_F(VisitorTest, CollectingWithoutAnAnimalLogsAndStandsStill) {
    VisitorBehaviour* visitor = MakeVisitor(kFrom);
    visitor->StateMachine()->SetState(VisitorState::PickingAnimal);
    EXPECT_EQ(Logged("Animal isn't linked!"), 1);
    EXPECT_EQ(StateOf(visitor), VisitorState::Waiting);
    Seconds(1.0f);
    EXPECT_FALSE(visitor->IsMoving());
}
