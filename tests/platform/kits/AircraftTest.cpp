#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputFeed.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/kits/aircraft/AircraftLandingGear.h"
#include "platform/kits/aircraft/AircraftSurfaceAnimator.h"
#include "platform/kits/aircraft/AircraftUserControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;
constexpr float kWheels = 0.8f;  // the origin's height over the runway on the wheels

class AircraftTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }
    // A fresh world with a runway and a plane standing at its start.
    void Build() {
        world.reset();
        world = std::make_unique<World>();
        Time::Reset();
        GameObject* runway = GameObject::Create("Runway");
        runway->transform()->SetPosition({0, -0.5f, 900});
        runway->AddComponent<BoxCollider>()->size = {60, 1, 2400};
        plane = GameObject::Create("Plane");
        plane->transform()->SetPosition({0, kWheels, 0});
        plane->AddComponent<BoxCollider>()->size = {9, 2 * kWheels, 8};
        body = plane->AddComponent<Rigidbody>();
        body->angularDrag = 0.5f;
        flight = plane->AddComponent<AircraftController>();
        flight->wheelHeight = kWheels;
        plane->AddComponent<AircraftUserControl>();
        gear = plane->AddComponent<AircraftLandingGear>();
        GameObject* leg = GameObject::Create("Leg", plane->transform());
        gear->legs.push_back(leg);
        surfaces = plane->AddComponent<AircraftSurfaceAnimator>();
        surfaces->AddSurface(GameObject::Create("Elevator", plane->transform()),
                             AircraftSurfaceAnimator::Kind::Elevator, 25.0f);
    }
    void Frame() { world->Frame(kFrame); }
    float Altitude() const { return plane->transform()->Position().y - kWheels; }

    std::unique_ptr<World> world;
    GameObject* plane = nullptr;
    Rigidbody* body = nullptr;
    AircraftController* flight = nullptr;
    AircraftLandingGear* gear = nullptr;
    AircraftSurfaceAnimator* surfaces = nullptr;
};

}  // namespace

// Full throttle with the stick pulled: it rolls down the runway and leaves it only once it
// is near take-off speed, then climbs away with the wheels up. A plane that cannot reach its
// take-off speed, or a parked (kinematic) one, never leaves the ground.
TEST_F(AircraftTest, TakesOffOnlyAfterEnoughSpeedOnTheRunway) {
    enum class Setup { Normal, Unreachable, Parked };
    const struct {
        const char* name;
        Setup setup;
    } cases[] = {{"normal", Setup::Normal}, {"take-off speed out of reach", Setup::Unreachable},
                 {"parked", Setup::Parked}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        if (c.setup == Setup::Unreachable) flight->takeOffSpeed = 200.0f;
        if (c.setup == Setup::Parked) body->isKinematic = true;
        InputFeed::KeyDown(KeyCode::Space);
        InputFeed::KeyDown(KeyCode::S);
        float liftOffSpeed = -1.0f, liftOffAt = 0.0f, highest = 0.0f, elevator = 0.0f;
        for (int i = 0; i < static_cast<int>(30.0f / kFrame); ++i) {
            Frame();
            if (i == 100) elevator = surfaces->Angle(0);
            highest = std::max(highest, Altitude());
            if (liftOffSpeed < 0.0f && Altitude() > 0.5f) {
                liftOffSpeed = flight->ForwardSpeed();
                liftOffAt = Vec3::Magnitude(plane->transform()->Position());
            }
            // Clear of the runway, the stick goes back to the middle.
            if (liftOffSpeed >= 0.0f && Altitude() > 8.0f) InputFeed::KeyUp(KeyCode::S);
        }
        InputFeed::KeyUp(KeyCode::Space);
        InputFeed::KeyUp(KeyCode::S);
        Frame();
        switch (c.setup) {
            case Setup::Normal:
                ASSERT_GT(liftOffSpeed, 0.0f);
                EXPECT_GE(liftOffSpeed, 0.9f * flight->takeOffSpeed);
                EXPECT_GT(liftOffAt, 30.0f);  // a take-off run, not a hop
                EXPECT_GT(Altitude(), 40.0f);
                EXPECT_FALSE(gear->IsDown());
                EXPECT_LT(elevator, -5.0f);  // the elevator showed the pull
                break;
            case Setup::Unreachable:
                EXPECT_LT(highest, 0.3f);
                EXPECT_TRUE(flight->IsGrounded());
                EXPECT_TRUE(gear->IsDown());
                EXPECT_GT(plane->transform()->Position().z, 30.0f);  // it did roll
                break;
            case Setup::Parked:
                EXPECT_LT(Vec3::Distance(plane->transform()->Position(), {0, kWheels, 0}), 1e-4f);
                break;
        }
    }
}

// Throttle closed in level flight: it slows, glides down with the wheels coming down, touches
// the runway upright and rolls to a stop.
TEST_F(AircraftTest, GlidesDownAndLandsOnTheRunway) {
    plane->transform()->SetPosition({0, 30, 0});
    body->SetVelocity({0, 0, 34});
    flight->SetThrottle(0.0f);
    float touchDownSpeed = -1.0f;
    for (int i = 0; i < static_cast<int>(90.0f / kFrame); ++i) {
        Frame();
        if (touchDownSpeed < 0.0f && flight->IsGrounded()) {
            touchDownSpeed = Vec3::Magnitude(body->Velocity());
            EXPECT_TRUE(gear->IsDown());
        }
    }
    ASSERT_GT(touchDownSpeed, 0.0f);
    EXPECT_TRUE(flight->IsGrounded());
    EXPECT_LT(Vec3::Magnitude(body->Velocity()), 0.5f);
    EXPECT_GT(plane->transform()->Up().y, 0.98f);  // on its wheels, not on its back or a wing
    EXPECT_NEAR(plane->transform()->Position().y, kWheels, 0.1f);
    EXPECT_GT(plane->transform()->Position().z, 100.0f);
}
