// The animal spawner: when it sends visitors, how often, where they and their animals go, and how
// its automatic spawning is stopped and started again.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/hospital/AnimalFixture.h"

using namespace animal_test;

namespace {

class SpawnerTest : public AnimalFixture {
protected:
    int Sent() const { return static_cast<int>(FakeVisitor::deliveries.size()); }
};

}  // namespace

// Started with its zone, the spawner checks 3 s later, then every 2 to 4 s; each visitor's animal joins
// the waiting list while still in the visitor's hands, so the sending stops at 7 waiting animals even
// with more free tables, or at as many waiting animals as there are free tables.
TEST_F(SpawnerTest, SendsVisitorsWhileFewerAnimalsWaitThanFreeTablesAndSeven) {
    const struct {
        int freeTables;
        int expected;
    } cases[] = {{10, 7}, {3, 3}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeTables);
        FakeVisitor::deliveries.clear();
        freeTables = c.freeTables;
        attachSpawner = true;
        StartHospital();
        // The zone bound and started its spawner; it is started again here to know the moment.
        ASSERT_EQ(TheZone(), ZoneAt(0));
        EXPECT_TRUE(spawner->IsAutoSpawnActive());
        ASSERT_EQ(Sent(), 0);
        spawner->DisableAutoSpawn();
        const float started = engine::Time::time;
        spawner->Initialise(ZoneAt(0));
        Seconds(40.0f);
        ASSERT_EQ(Sent(), c.expected);
        EXPECT_EQ(TheZone()->WaitingAnimalsAmount(), c.expected);
        EXPECT_EQ(spawner->SpawnedVisitorsCount(), c.expected);
        for (IAnimalVisitor* v : spawner->SpawnedVisitors()) {
            auto* visitor = dynamic_cast<FakeVisitor*>(v);
            ASSERT_NE(visitor->carried, nullptr);
            EXPECT_EQ(visitor->carried->AnimalStateMachineController()->CurrentState(),
                      AnimalState::Carrying);
        }
        if (c.expected > 0) {
            EXPECT_NEAR(FakeVisitor::deliveries[0] - started, 3.0f, 1.5f * kFrame);
        }
        for (std::size_t i = 1; i < FakeVisitor::deliveries.size(); ++i) {
            const float gap = FakeVisitor::deliveries[i] - FakeVisitor::deliveries[i - 1];
            EXPECT_GE(gap, AnimalSpawner::MIN_SPAWN_DURATION - 1.5f * kFrame);
            EXPECT_LE(gap, AnimalSpawner::MAX_SPAWN_DURATION + 1.5f * kFrame);
        }
        // A picked animal leaves the waiting list, and the next check sends a new visitor.
        if (c.expected > 0) {
            auto* first = dynamic_cast<FakeVisitor*>(spawner->SpawnedVisitors()[0]);
            FakeCarrier* carrier = MakeCarrier();
            first->carried->PickAnimal(carrier);
            EXPECT_EQ(TheZone()->WaitingAnimalsAmount(), c.expected - 1);
            Seconds(4.1f);
            EXPECT_EQ(Sent(), c.expected + 1);
        }
        EndRun();
    }
}

// The pauses between checks are drawn afresh each time over the whole 2 to 4 s range.
TEST_F(SpawnerTest, PausesBetweenChecksVary) {
    freeTables = 10;
    StartHospital();
    spawner->Initialise(ZoneAt(0));
    std::vector<float> gaps;
    for (int round = 0; round < 12; ++round) {
        Seconds(3.0f + (round == 0 ? 0.0f : 1.1f));
        // Keep the waiting list short so that every check sends someone.
        while (TheZone()->WaitingAnimalsAmount() > 0) {
            auto* v = dynamic_cast<FakeVisitor*>(spawner->SpawnedVisitors().back());
            v->carried->PickAnimal(MakeCarrier());
            spawner->OnVisitorDisabled(v);
        }
    }
    for (std::size_t i = 1; i < FakeVisitor::deliveries.size(); ++i) {
        gaps.push_back(FakeVisitor::deliveries[i] - FakeVisitor::deliveries[i - 1]);
    }
    ASSERT_GE(gaps.size(), 8u);
    const auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_GT(*hi - *lo, 0.5f);
}

// Stopping cancels a pending start as well as a running routine, and the spawner can be started
// again; a second start while one is pending or running is ignored, so there is only ever one routine.
TEST_F(SpawnerTest, StopsAndStartsAgainWithOnlyOneRoutine) {
    StartHospital();
    Zone* zone = ZoneAt(0);

    spawner->StartAutoSpawn(zone, 1.0f);
    EXPECT_TRUE(spawner->IsAutoSpawnActive());  // pending counts as running
    spawner->StartAutoSpawn(zone, 0.0f);        // ignored: a start is pending
    Seconds(0.5f);
    EXPECT_EQ(Sent(), 0);
    spawner->DisableAutoSpawn();
    EXPECT_FALSE(spawner->IsAutoSpawnActive());
    Seconds(2.0f);
    EXPECT_EQ(Sent(), 0);  // the pending start was cancelled

    spawner->StartAutoSpawn(zone, 0.0f);
    Seconds(0.1f);
    EXPECT_EQ(Sent(), 1);
    EXPECT_TRUE(spawner->IsAutoSpawnActive());
    spawner->StartAutoSpawn(zone, 0.0f);  // ignored: the routine runs
    spawner->Initialise(zone);            // ignored as well
    Seconds(0.5f);
    EXPECT_EQ(Sent(), 1);

    spawner->DisableAutoSpawn();
    Seconds(5.0f);
    EXPECT_EQ(Sent(), 1);
    // Restarting after a stop works (the stopped routine's handle does not block it).
    spawner->StartAutoSpawn(zone, 0.0f);
    Seconds(0.1f);
    EXPECT_EQ(Sent(), 2);
    Seconds(1.8f);
    EXPECT_EQ(Sent(), 2);  // one routine: the next check is at least 2 s away

    // Switching the spawner off ends its routine; a dead routine does not block a later start.
    spawner->gameObject()->SetActive(false);
    Frames(1);
    spawner->gameObject()->SetActive(true);
    EXPECT_FALSE(spawner->IsAutoSpawnActive());
    Seconds(5.0f);
    EXPECT_EQ(Sent(), 2);
    spawner->StartAutoSpawn(zone, 0.0f);
    Seconds(0.1f);
    EXPECT_EQ(Sent(), 3);
}

// The typed variant sends exactly the patient asked for; an unknown animal type sends nobody.
TEST_F(SpawnerTest, TypedSpawnCarriesTheRequestedPatientToTheSpawnBox) {
    StartHospital();
    spawner->Initialise(ZoneAt(0));
    EXPECT_EQ(spawner->SpawnVisitorWithRandomAnimal(Animal::Type::Cat_04, SicknessType::Dirt), nullptr);
    EXPECT_EQ(Sent(), 0);

    auto* visitor = dynamic_cast<FakeVisitor*>(
        spawner->SpawnVisitorWithRandomAnimal(Animal::Type::Cat_01, SicknessType::Temperature));
    ASSERT_NE(visitor, nullptr);
    ASSERT_NE(visitor->carried, nullptr);
    AnimalBehaviour* cat = visitor->carried;
    EXPECT_EQ(cat->Animal()->AnimalType(), Animal::Type::Cat_01);
    ASSERT_NE(cat->ActiveSickness(), nullptr);
    EXPECT_EQ(cat->ActiveSickness()->SicknessType(), SicknessType::Temperature);
    EXPECT_EQ(cat->Zone(), ZoneAt(0));
    EXPECT_EQ(cat->AnimalSpawner(), spawner);
    EXPECT_EQ(cat->AnimalHolder(), visitor);
    EXPECT_TRUE(cat->gameObject()->ActiveSelf());
    EXPECT_EQ(visitor->spawner, spawner);
    // The visitor appears within the radius of the spawn point; the animal is put down in the spawn box.
    const Vector3 door = spawner->spawnPoint->Position();
    EXPECT_LE(std::abs(visitor->spawnPosition.x - door.x), 1.0f);
    EXPECT_LE(std::abs(visitor->spawnPosition.z - door.z), 1.0f);
    EXPECT_EQ(visitor->placePosition, cat->SpawnPoint());
    const Vector3 box = kSpawnerAt + spawner->spawnZoneCenter;
    EXPECT_LE(std::abs(cat->SpawnPoint().x - box.x), 2.0f);
    EXPECT_LE(std::abs(cat->SpawnPoint().z - box.z), 1.0f);
    EXPECT_FLOAT_EQ(cat->SpawnPoint().y, box.y);
    EXPECT_EQ(ZoneAt(0)->WaitingAnimalsAmount(), 1);
    EXPECT_EQ(spawner->SpawnedVisitorsCount(), 1);

    // Only its own visitors are taken off its list.
    FakeVisitor stranger;
    spawner->OnVisitorDisabled(&stranger);
    EXPECT_EQ(spawner->SpawnedVisitorsCount(), 1);
    spawner->OnVisitorDisabled(visitor);
    EXPECT_EQ(spawner->SpawnedVisitorsCount(), 0);
    EXPECT_TRUE(spawner->SpawnedVisitors().empty());
}

// Random spots cover each box's x and z extent around the spawner and keep its height.
TEST_F(SpawnerTest, RandomPositionsStayInTheirBoxes) {
    StartHospital();
    Vector3 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 400; ++i) {
        const Vector3 p = spawner->GetRandomPositionWalkPosition();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vector3 c = kSpawnerAt + spawner->walkingZoneCenter;
    EXPECT_GE(lo.x, c.x - 3.0f);
    EXPECT_LE(hi.x, c.x + 3.0f);
    EXPECT_GE(lo.z, c.z - 3.0f);
    EXPECT_LE(hi.z, c.z + 3.0f);
    EXPECT_LT(lo.x, c.x - 2.5f);
    EXPECT_GT(hi.x, c.x + 2.5f);
    EXPECT_FLOAT_EQ(lo.y, c.y);
    EXPECT_FLOAT_EQ(hi.y, c.y);
}
