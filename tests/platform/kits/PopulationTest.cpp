#include <gtest/gtest.h>

#include <algorithm>

#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Template.h"
#include "tests/platform/kits/VehicleFixture.h"

using namespace vehicletest;

namespace {

constexpr const char* kCar = "Kit Test Car";
constexpr const char* kPerson = "Kit Test Person";

class PopulationTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        Templates::Register(kCar, [](GameObject& root) {
            BuildCarRig(root, {});
            root.AddComponent<SelfDestruct>();
        });
        Templates::Register(kPerson, [](GameObject& root) {
            auto* agent = root.AddComponent<NavMeshAgent>();
            agent->radius = 0.35f;
            agent->height = 1.8f;
            auto* body = root.AddComponent<CapsuleCollider>();
            body->isTrigger = true;
            body->center = {0, 0.9f, 0};
            body->radius = 0.35f;
            body->height = 1.8f;
            root.AddComponent<Pedestrian>();
        });
        net = Grid(50.0f);
        // Walkable ground under the grid (the wide slab of the fixture is only for driving).
        GameObject* walk = GameObject::Create("Walkable");
        surface = walk->AddComponent<NavMeshSurface>();
        GameObject* slab = GameObject::Create("Slab", walk->transform());
        slab->transform()->SetPosition({0, -0.1f, 0});
        slab->AddComponent<BoxCollider>()->size = {130, 0.2f, 130};
        ASSERT_TRUE(surface->BuildNavMesh());
        player = GameObject::Create("Player")->transform();
        GameObject* go = GameObject::Create("AI");
        population = go->AddComponent<PopulationController>();
        population->vehicleTemplates = {kCar};
        population->pedestrianTemplates = {kPerson};
        population->player = player;
        population->vehicleSpawnMin = 25.0f;
        population->vehicleSpawnMax = 70.0f;
        population->vehicleDespawn = 90.0f;
        population->pedestrianSpawnMin = 10.0f;
        population->pedestrianSpawnMax = 40.0f;
        population->pedestrianDespawn = 55.0f;
    }
    int TrafficCars() const {
        return static_cast<int>(std::count_if(AIVehicle::All().begin(), AIVehicle::All().end(),
                                              [](AIVehicle* a) { return a->vehicleStatus == VehicleStatus::AI; }));
    }
    // The player walks the ring road of the grid at `speed`, one lap every so often.
    void MovePlayer(float t, float speed) {
        const float side = 100.0f, lap = 4.0f * side;
        float s = std::fmod(t * speed, lap);
        Vector3 p;
        if (s < side) p = {-50 + s, 0, -50};
        else if ((s -= side) < side) p = {50, 0, -50 + s};
        else if ((s -= side) < side) p = {50 - s, 0, 50};
        else p = {-50, 0, 50 - (s - side)};
        player->SetPosition(p);
    }

    RoadNetwork* net = nullptr;
    NavMeshSurface* surface = nullptr;
    Transform* player = nullptr;
    PopulationController* population = nullptr;
};

// Driving round the town for two minutes: never more cars or people than the limits, the
// streets refilled around the player as they move on, and no more copies made than the pools
// were warmed with.
TEST_F(PopulationTest, KeepsItsLimitsAndRefillsAroundThePlayer) {
    population->maxVehicles = 4;
    population->maxPedestrians = 5;
    float t = 0.0f;
    int mostCars = 0, mostPeople = 0, refills = 0;
    Run(0.1f);
    const int warmed = population->PooledCopies();
    int before = 0;
    RunWhile(120.0f, [&] {
        t += kFrame;
        MovePlayer(t, 12.0f);
        mostCars = std::max(mostCars, TrafficCars());
        mostPeople = std::max(mostPeople, static_cast<int>(Pedestrian::All().size()));
        ASSERT_LE(population->LiveVehicles(), 4);
        ASSERT_LE(population->LivePedestrians(), 5);
        if (population->LiveVehicles() > before) ++refills;
        before = population->LiveVehicles();
    });
    EXPECT_EQ(mostCars, 4);
    EXPECT_EQ(mostPeople, 5);
    EXPECT_EQ(population->LiveVehicles(), 4);
    EXPECT_EQ(population->LivePedestrians(), 5);
    EXPECT_GT(refills, 4 + 3);  // cars left behind were replaced by new ones ahead
    EXPECT_EQ(population->PooledCopies(), warmed);
    for (AIVehicle* car : AIVehicle::All()) {
        const Vector3 d = car->transform()->Position() - player->Position();
        EXPECT_LT(std::sqrt(d.x * d.x + d.z * d.z), population->vehicleDespawn + 10.0f);
        EXPECT_LT(Tilt(car->transform()), 10.0f);
    }
}

// The device tier lowers or raises the limits while the game runs: the population follows
// within a round or a few.
TEST_F(PopulationTest, FollowsLimitsChangedAtRunTime) {
    population->maxVehicles = 4;
    population->maxPedestrians = 5;
    Run(8.0f);
    ASSERT_EQ(population->LiveVehicles(), 4);
    population->maxVehicles = 1;
    population->maxPedestrians = 2;
    Run(0.3f);
    EXPECT_EQ(population->LiveVehicles(), 1);
    EXPECT_EQ(population->LivePedestrians(), 2);
    EXPECT_EQ(TrafficCars(), 1);
    population->maxVehicles = 6;
    Run(10.0f);
    EXPECT_EQ(population->LiveVehicles(), 6);
    population->maxVehicles = -3;  // nonsense is no traffic, not a crash
    Run(0.3f);
    EXPECT_EQ(population->LiveVehicles(), 0);
}

// A traffic car the player takes leaves the population: it no longer counts, is never taken
// back to the pool under them, and another car fills its place.
TEST_F(PopulationTest, ACarThePlayerTakesLeavesThePopulation) {
    population->maxVehicles = 2;
    population->maxPedestrians = 0;
    Run(6.0f);
    ASSERT_EQ(population->LiveVehicles(), 2);
    AIVehicle* taken = AIVehicle::All().front();
    GameObject* walker = GameObject::Create("Walker");
    auto* entry = walker->AddComponent<VehicleEntry>();
    ASSERT_TRUE(entry->EnterVehicle(taken));
    player = taken->transform();
    population->player = player;
    Run(6.0f);
    EXPECT_EQ(population->LiveVehicles(), 2);
    EXPECT_EQ(TrafficCars(), 2);
    EXPECT_TRUE(taken->gameObject()->ActiveSelf());
    EXPECT_EQ(taken->vehicleStatus, VehicleStatus::Player);
}

// Pedestrians walk from pavement point to pavement point on the mesh.
TEST_F(PopulationTest, PedestriansWanderBetweenPavementPoints) {
    GameObject* person = Instantiate(Template(kPerson), net->graph.PavementPoints()[10], Quat::identity);
    auto* walker = person->GetComponent<Pedestrian>();
    const Vector3 start = person->transform()->Position();
    float farthest = 0.0f;
    int destinations = 0;
    Vector3 last(1e9f);
    RunWhile(40.0f, [&] {
        farthest = std::max(farthest, Vec3::Distance(person->transform()->Position(), start));
        if (walker->GetState() == Pedestrian::State::Walking && walker->Destination() != last) {
            last = walker->Destination();
            ++destinations;
            float nearest = 1e9f;
            for (const Vector3& p : net->graph.PavementPoints()) nearest = std::min(nearest, Vec3::Distance(p, last));
            EXPECT_LT(nearest, 1.0f);
        }
    });
    EXPECT_GT(farthest, 5.0f);
    EXPECT_GE(destinations, 2);
}

// A car bumping a standing person: slowly, they stagger; fast, they are knocked down; either way
// they are moved off its path, game code hears of it, and they walk on afterwards.
TEST_F(PopulationTest, BumpedPedestriansStaggerOrFall) {
    struct Case {
        float speed;
        Pedestrian::State expected;
    };
    float x = -30.0f;
    for (const Case& c : {Case{4.0f, Pedestrian::State::Staggering}, Case{11.0f, Pedestrian::State::Down}}) {
        SCOPED_TRACE(c.speed);
        x += 20.0f;
        GameObject* person = Instantiate(Template(kPerson), {x, 0, 0}, Quat::identity);
        auto* walker = person->GetComponent<Pedestrian>();
        walker->maxPause = walker->minPause = 30.0f;  // stands still until bumped
        std::vector<float> heard;
        walker->onBumped.Add([&](Pedestrian*, Collider* by, float speed) {
            EXPECT_TRUE(by && by->attachedRigidbody());
            heard.push_back(speed);
        });
        AIVehicle* car = Car("Car", {x, 0.05f, -6.0f});
        car->SetStatus(VehicleStatus::EmptyOn);
        Run(0.3f);
        walker->GetComponent<NavMeshAgent>()->ResetPath();
        car->Car()->Body()->SetVelocity({0, 0, c.speed});
        const Vector3 before = person->transform()->Position();
        for (int i = 0; i < 200 && heard.empty(); ++i) world.Frame(kFrame);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard[0], c.speed, 1.0f);
        EXPECT_EQ(walker->GetState(), c.expected);
        EXPECT_GT(Vec3::Distance(person->transform()->Position(), before), 0.3f);
        Run(walker->downSeconds + 0.5f);
        EXPECT_NE(walker->GetState(), Pedestrian::State::Staggering);
        EXPECT_NE(walker->GetState(), Pedestrian::State::Down);
        Destroy(car->gameObject());
        Destroy(person);
    }
}

// A car left standing goes after its time, out of sight; one that must stay (its self-destruct
// off) stays, and one that is driven never counts down.
TEST_F(PopulationTest, AbandonedCarsDestroyThemselvesUnlessTheyMustStay) {
    population->maxVehicles = 0;
    population->maxPedestrians = 0;
    auto make = [&](const char* name, float x) {
        GameObject* go = Instantiate(Template(kCar), {x, 0.05f, 200.0f}, Quat::identity);
        go->SetName(name);
        go->GetComponent<SelfDestruct>()->lifetime = 2.0f;
        go->GetComponent<AIVehicle>()->SetStatus(VehicleStatus::EmptyOn);
        return Ref<GameObject>(go);
    };
    const Ref<GameObject> abandoned = make("Abandoned", 0.0f);
    const Ref<GameObject> kept = make("Kept", 10.0f);
    kept->GetComponent<SelfDestruct>()->SetEnabled(false);
    const Ref<GameObject> driven = make("Driven", 20.0f);
    GameObject* walker = GameObject::Create("Walker");
    ASSERT_TRUE(walker->AddComponent<VehicleEntry>()->EnterVehicle(driven->GetComponent<AIVehicle>()));
    Run(1.5f);
    EXPECT_TRUE(abandoned.Get());
    Run(1.0f);
    EXPECT_FALSE(abandoned.Get());
    EXPECT_TRUE(kept.Get());
    EXPECT_TRUE(driven.Get());
    EXPECT_EQ(driven->GetComponent<SelfDestruct>()->Elapsed(), 0.0f);
}

}  // namespace
