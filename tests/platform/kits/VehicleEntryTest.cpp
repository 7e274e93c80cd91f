#include <gtest/gtest.h>

#include "platform/input/InputFeed.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "tests/platform/kits/VehicleFixture.h"

using namespace vehicletest;

namespace {

class VehicleEntryTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        walker = GameObject::Create("Walker");
        walker->SetTag("dambul");
        auto* capsule = walker->AddComponent<CapsuleCollider>();
        capsule->center = {0, 0.9f, 0};
        capsule->height = 1.8f;
        capsule->radius = 0.3f;
        walker->AddComponent<Rigidbody>()->isKinematic = true;
        Primitives::AddPart(walker->transform(), PrimitiveType::Capsule, {0, 0.9f, 0}, {0.6f, 0.9f, 0.6f}, nullptr);
        entry = walker->AddComponent<VehicleEntry>();
        entered = VehicleEntry::OnEnteredVehicle().Add([this](VehicleEntry*, AIVehicle* car) { enteredCars.push_back(car); });
        exited = VehicleEntry::OnExitedVehicle().Add([this](VehicleEntry*, AIVehicle* car) { exitedCars.push_back(car); });
    }
    void TearDown() override {
        VehicleEntry::OnEnteredVehicle().Remove(entered);
        VehicleEntry::OnExitedVehicle().Remove(exited);
        VehicleFixture::TearDown();
    }
    void Key(KeyCode key) {
        InputFeed::KeyDown(key);
        world.Frame(kFrame);
        InputFeed::KeyUp(key);
        world.Frame(kFrame);
    }
    bool WalkerShown() const { return walker->GetComponentInChildren<MeshRenderer>()->Enabled(); }
    GameObject* Wall(Vector3 pos, Vector3 size) {
        GameObject* w = GameObject::Create("Wall");
        w->transform()->SetPosition(pos);
        w->AddComponent<BoxCollider>()->size = size;
        return w;
    }

    GameObject* walker = nullptr;
    VehicleEntry* entry = nullptr;
    std::vector<AIVehicle*> enteredCars, exitedCars;
    Event<VehicleEntry*, AIVehicle*>::Token entered = 0, exited = 0;
};

// Next to a parked car, F seats the player: hidden, at rest, a child of the car, which is now the
// player's. The keys drive it; F again puts the player out on the driver's side, on the ground,
// shown and solid again, the car left running.
TEST_F(VehicleEntryTest, GetInDriveAndGetOutBesideTheCar) {
    AIVehicle* car = Car("Car", {0, 0.05f, 0});
    walker->transform()->SetPosition({-2.2f, 0, 0.5f});
    Run(0.5f);
    Key(KeyCode::F);
    ASSERT_TRUE(entry->IsDriving());
    EXPECT_EQ(entry->Vehicle(), car);
    EXPECT_TRUE(walker->transform()->IsChildOf(car->transform()));
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::Player);
    EXPECT_EQ(car->Driver(), entry);
    EXPECT_TRUE(GameControl::driving);
    EXPECT_FALSE(WalkerShown());
    EXPECT_FALSE(walker->GetComponent<CapsuleCollider>()->Enabled());
    EXPECT_EQ(enteredCars, std::vector<AIVehicle*>{car});

    InputFeed::KeyDown(KeyCode::W);
    Run(3.0f);
    InputFeed::KeyUp(KeyCode::W);
    EXPECT_GT(car->transform()->Position().z, 10.0f);
    EXPECT_NEAR(walker->transform()->Position().z, car->transform()->Position().z, 3.0f);  // rides along
    // Back on the stick brakes; let go once stopped, before it would reverse.
    InputFeed::KeyDown(KeyCode::S);
    for (int i = 0; i < 200 && car->Car()->ForwardSpeed() > 0.5f; ++i) world.Frame(kFrame);
    InputFeed::KeyUp(KeyCode::S);
    Run(0.5f);
    EXPECT_LT(std::fabs(car->Car()->ForwardSpeed()), 0.5f);

    Key(KeyCode::F);
    ASSERT_FALSE(entry->IsDriving());
    EXPECT_EQ(walker->transform()->Parent(), nullptr);
    const Vector3 local = car->transform()->InverseTransformPoint(walker->transform()->Position());
    EXPECT_LT(local.x, -0.9f);  // the driver's side, clear of the body
    EXPECT_GT(local.x, -2.5f);
    // On the ground, as near as the world's ray test finds a slab two kilometres wide.
    EXPECT_NEAR(walker->transform()->Position().y, 0.0f, 0.1f);
    EXPECT_TRUE(WalkerShown());
    EXPECT_TRUE(walker->GetComponent<CapsuleCollider>()->Enabled());
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_EQ(car->Driver(), nullptr);
    EXPECT_FALSE(GameControl::driving);
    EXPECT_EQ(exitedCars, std::vector<AIVehicle*>{car});
}

// Too far away, or the car driving past: the request does nothing.
TEST_F(VehicleEntryTest, NoEntryFromAfarOrIntoAMovingCar) {
    Car("Parked", {0, 0.05f, 0});
    walker->transform()->SetPosition({-5.0f, 0, 0});
    Run(0.5f);
    Key(KeyCode::F);
    EXPECT_FALSE(entry->IsDriving());
    AIVehicle* moving = Car("Moving", {-10.0f, 0.05f, -30.0f});
    moving->SetStatus(VehicleStatus::EmptyOn);
    Run(0.3f);
    moving->Car()->Body()->SetVelocity({0, 0, 10});
    walker->transform()->SetPosition({-12.2f, 0, -27.0f});
    world.Frame(kFrame);
    EXPECT_EQ(entry->NearestVehicle(), nullptr);
    EXPECT_TRUE(enteredCars.empty());
}

// The way out is the first side that has room: the driver's side, the other side, behind; with
// none, the player stays in unless forced, then goes onto the roof.
TEST_F(VehicleEntryTest, GetsOutWhereThereIsRoom) {
    struct Case {
        const char* name;
        std::vector<std::pair<Vector3, Vector3>> walls;  // centre, size
        bool out;
        int side;  // -1 left, 1 right, 0 behind
    };
    const Case cases[] = {
        {"open", {}, true, -1},
        {"left wall", {{{-2.0f, 1, 0}, {0.4f, 2, 8}}}, true, 1},
        {"both sides", {{{-2.0f, 1, 0}, {0.4f, 2, 8}}, {{2.0f, 1, 0}, {0.4f, 2, 8}}}, true, 0},
        {"boxed in", {{{-2.0f, 1, 0}, {0.4f, 2, 10}}, {{2.0f, 1, 0}, {0.4f, 2, 10}}, {{0, 1, -3.4f}, {4, 2, 0.4f}},
                      {{0, 1, 3.4f}, {4, 2, 0.4f}}},
         false, 0},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 30.0f;
        AIVehicle* car = Car(c.name, {x, 0.05f, 0});
        std::vector<GameObject*> walls;
        for (const auto& [centre, size] : c.walls) walls.push_back(Wall(centre + Vector3(x, 0, 0), size));
        Run(0.5f);
        ASSERT_TRUE(entry->EnterVehicle(car));
        EXPECT_EQ(entry->ExitVehicle(), c.out);
        if (!c.out) {
            EXPECT_TRUE(entry->IsDriving());
            ASSERT_TRUE(entry->ExitVehicle(true));
            EXPECT_GT(walker->transform()->Position().y, 1.2f);  // on the roof
        } else {
            const Vector3 local = car->transform()->InverseTransformPoint(walker->transform()->Position());
            if (c.side != 0) EXPECT_GT(local.x * static_cast<float>(c.side), 0.9f);
            else EXPECT_LT(local.z, -2.1f);
        }
        EXPECT_FALSE(entry->IsDriving());
        for (GameObject* w : walls) Destroy(w);
        Destroy(car->gameObject());
        world.Frame(kFrame);
    }
}

// Asked to get out at speed, the car brakes hard and lets the player out once nearly stopped;
// asking again before then keeps them driving.
TEST_F(VehicleEntryTest, GettingOutOfAMovingCarWaitsForItToStop) {
    AIVehicle* car = Car("Car", {0, 0.05f, 0});
    Run(0.5f);
    ASSERT_TRUE(entry->EnterVehicle(car));
    car->Car()->Body()->SetVelocity({0, 0, 15});
    world.Frame(kFrame);
    EXPECT_FALSE(entry->ExitVehicle());
    EXPECT_TRUE(entry->IsDriving());
    EXPECT_TRUE(entry->IsStoppingToGetOut());
    Key(KeyCode::F);  // changed their mind
    EXPECT_FALSE(entry->IsStoppingToGetOut());
    EXPECT_TRUE(entry->IsDriving());
    EXPECT_FALSE(entry->ExitVehicle());
    float slowest = 100.0f;
    for (int i = 0; i < 200 && entry->IsDriving(); ++i) {
        world.Frame(kFrame);
        slowest = std::min(slowest, std::fabs(car->Car()->ForwardSpeed()));
    }
    EXPECT_FALSE(entry->IsDriving());
    EXPECT_LE(slowest, entry->maxExitSpeed);
    EXPECT_LT(std::fabs(car->Car()->ForwardSpeed()), entry->maxExitSpeed + 0.5f);
    EXPECT_EQ(exitedCars.size(), 1u);
}

// A car destroyed through the kit puts its driver out first: the player lives on beside it.
TEST_F(VehicleEntryTest, DestroyingTheCarPutsTheDriverOutFirst) {
    AIVehicle* car = Car("Car", {0, 0.05f, 0});
    Run(0.5f);
    ASSERT_TRUE(entry->EnterVehicle(car));
    const Ref<GameObject> player = walker;
    car->DestroyVehicle();
    world.Frame(kFrame);
    world.Frame(kFrame);
    ASSERT_TRUE(player.Get());
    EXPECT_FALSE(entry->IsDriving());
    EXPECT_FALSE(GameControl::driving);
    EXPECT_TRUE(WalkerShown());
    EXPECT_EQ(exitedCars.size(), 1u);
}

// Traffic may be taken: its route and right of way go, and the player drives it.
TEST_F(VehicleEntryTest, TakesATrafficCarStandingAtTheKerb) {
    RoadNetwork* net = Grid();
    const RoadGraph::Lane& lane = net->graph.Lanes()[0];
    AIVehicle* car = Car("Taxi", lane.PointAt(20.0f) + Vec3::up * 0.05f);
    car->transform()->SetRotation(Quat::LookRotation(lane.direction));
    car->SetStatus(VehicleStatus::AI);
    Run(0.2f);
    EXPECT_GE(car->CurrentLane(), 0);
    car->Car()->Body()->SetVelocity(Vec3::zero);
    walker->transform()->SetPosition(car->transform()->TransformPoint({-1.8f, 0, 0}));
    world.Frame(kFrame);
    ASSERT_TRUE(entry->EnterVehicle(car));
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::Player);
    EXPECT_EQ(car->CurrentLane(), -1);
    entry->takeTraffic = false;
    ASSERT_TRUE(entry->ExitVehicle());
    car->SetStatus(VehicleStatus::AI);
    walker->transform()->SetPosition(car->transform()->TransformPoint({-1.8f, 0, 0}));
    Run(0.2f);
    EXPECT_EQ(entry->NearestVehicle(), nullptr);
}

}  // namespace
