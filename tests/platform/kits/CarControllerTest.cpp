#include <gtest/gtest.h>

#include "tests/platform/kits/VehicleFixture.h"

using namespace vehicletest;

namespace {

class CarControllerTest : public VehicleFixture {};

// Dropped a little above the road, the car comes to rest on all four wheels, level, its body
// held above the ground by the springs.
TEST_F(CarControllerTest, SettlesLevelOnItsFourWheels) {
    CarController* car = Driven("Car", {0, 0.3f, 0});
    Run(2.0f);
    const Vector3 settled = car->transform()->Position();
    Run(0.5f);
    RaycastVehicle* v = car->Vehicle();
    EXPECT_EQ(v->GroundedWheelCount(), 4);
    EXPECT_LT(Tilt(car->transform()), 1.0f);
    EXPECT_LT(Vec3::Distance(car->transform()->Position(), settled), 0.005f);
    EXPECT_LT(std::fabs(car->ForwardSpeed()), 0.01f);
    // The origin sits on the ground, the wheels' radius below their centres, the springs loaded.
    EXPECT_NEAR(car->transform()->Position().y, 0.0f, 0.02f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v->ContactPoint(i).y, 0.0f, 1e-3f);
        EXPECT_NEAR(v->WheelLocalPosition(i).y, 0.36f, 0.02f);
        EXPECT_LT(v->SuspensionLength(i), v->Wheel(i).suspensionRestLength);
    }
}

// Full throttle reaches city speeds in a few seconds, straight and upright, and never passes
// the top speed; the wheels roll forward at the speed of the car and their visuals follow.
TEST_F(CarControllerTest, AcceleratesStraightAndUprightToItsTopSpeed) {
    CarController* car = Driven("Car", {0, 0.05f, 0});
    Run(1.0f);
    RaycastVehicle* v = car->Vehicle();
    Transform* wheel = car->transform()->Find("Wheel RL");
    ASSERT_NE(wheel, nullptr);
    const Quaternion restPose = wheel->LocalRotation();
    const float startRoll = v->WheelRotation(2);
    car->SetInput(1.0f, 0.0f);
    float maxTilt = 0.0f;
    RunWhile(4.0f, [&] { maxTilt = std::max(maxTilt, Tilt(car->transform())); });
    EXPECT_GT(car->ForwardSpeed(), 17.0f);  // over 60 km/h in four seconds
    EXPECT_NEAR(car->SpeedKmh(), car->ForwardSpeed() * 3.6f, 1e-3f);
    EXPECT_NEAR(v->SpeedKmh(), car->SpeedKmh(), 1.0f);
    const float distance = car->transform()->Position().z;
    const float rolled = (v->WheelRotation(2) - startRoll) * Mathf::Deg2Rad * 0.36f;
    EXPECT_NEAR(rolled, distance, 0.1f * distance);
    EXPECT_NE(wheel->LocalRotation(), restPose);
    RunWhile(16.0f, [&] { maxTilt = std::max(maxTilt, Tilt(car->transform())); });
    EXPECT_LE(car->ForwardSpeed(), car->maxSpeed + 0.5f);
    EXPECT_GT(car->ForwardSpeed(), car->maxSpeed - 4.0f);
    EXPECT_LT(std::fabs(car->transform()->Position().x), 0.5f);
    EXPECT_LT(maxTilt, 4.0f);
    EXPECT_EQ(v->GroundedWheelCount(), 4);
}

// From 72 km/h the brake stops the car within a normal braking distance and holds it; pulling
// back on the stick brakes first and only then reverses, slowly.
TEST_F(CarControllerTest, BrakesToAStopThenReverses) {
    CarController* car = Driven("Car", {0, 0.05f, 0});
    Run(0.5f);
    car->Body()->SetVelocity({0, 0, 20});
    Run(0.1f);
    const float from = car->transform()->Position().z;
    car->SetInput(0.0f, 0.0f, 1.0f);
    Run(4.0f);
    EXPECT_LT(std::fabs(car->ForwardSpeed()), 0.1f);
    EXPECT_LT(car->transform()->Position().z - from, 40.0f);
    EXPECT_GT(car->transform()->Position().z - from, 15.0f);  // no wall: tyres have a limit
    car->SetInput(-1.0f, 0.0f);
    Run(5.0f);
    EXPECT_LT(car->ForwardSpeed(), -2.0f);
    EXPECT_GE(car->ForwardSpeed(), -car->maxReverseSpeed - 0.5f);
}

// Steering turns the front wheels (never the rear) and the car towards their side, both ways,
// at town speed, without tipping.
TEST_F(CarControllerTest, SteersBothWays) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        CarController* car = Driven(steer > 0 ? "Right" : "Left", {steer * 40.0f, 0.05f, 0});
        Run(0.5f);
        car->Body()->SetVelocity({0, 0, 10});
        car->SetInput(0.3f, steer);
        float maxTilt = 0.0f;
        RunWhile(1.5f, [&] { maxTilt = std::max(maxTilt, Tilt(car->transform())); });
        RaycastVehicle* v = car->Vehicle();
        EXPECT_GT(v->Steering(0) * steer, 10.0f);
        EXPECT_GT(v->Steering(1) * steer, 10.0f);
        EXPECT_EQ(v->Steering(2), 0.0f);
        EXPECT_EQ(v->Steering(3), 0.0f);
        // The front wheels' visuals point where they steer: the axle turns with them, whatever their roll.
        const Vector3 axle = car->transform()->Find("Wheel FL")->LocalRotation() * Vec3::right;
        EXPECT_LT(axle.z * steer, -0.1f);
        EXPECT_GT(Yaw(car->transform()) * steer, 30.0f);
        EXPECT_LT(maxTilt, 8.0f);
    }
}

// The handbrake lets the rear step out: the same turn swings the car round further with it
// than without, and the rear tyres slide.
TEST_F(CarControllerTest, HandbrakeTurnSwingsTheRearOut) {
    float yaw[2] = {0, 0};
    float rearGrip[2] = {1, 1};
    for (int h = 0; h < 2; ++h) {
        CarController* car = Driven(h ? "Drift" : "Grip", {h * 40.0f, 0.05f, 0});
        Run(0.5f);
        car->Body()->SetVelocity({0, 0, 16});
        car->SetInput(0.0f, 0.6f, 0.0f, h == 1);
        RunWhile(1.0f, [&] { rearGrip[h] = std::min(rearGrip[h], car->Vehicle()->SkidInfo(2)); });
        yaw[h] = Yaw(car->transform());
        EXPECT_LT(Tilt(car->transform()), 10.0f);
    }
    EXPECT_GT(yaw[1], yaw[0] + 5.0f);
    EXPECT_LT(rearGrip[1], 0.9f);
}

// A car landing on its side is turned back onto its wheels.
TEST_F(CarControllerTest, TurnsBackUprightAfterLandingTilted) {
    CarController* car = Driven("Car", {0, 1.5f, 0});
    car->transform()->SetRotation(Quat::Euler(0, 0, 50));
    Run(4.0f);
    EXPECT_LT(Tilt(car->transform()), 3.0f);
    EXPECT_EQ(car->Vehicle()->GroundedWheelCount(), 4);
}

// Input from anything that could go wrong is kept in range.
TEST_F(CarControllerTest, InputIsClampedAndNonNumbersIgnored) {
    CarController* car = Driven("Car", {0, 0.05f, 0});
    car->SetInput(5.0f, -3.0f, 2.0f, false);
    EXPECT_EQ(car->Throttle(), 1.0f);
    EXPECT_EQ(car->Steer(), -1.0f);
    car->SetInput(std::nanf(""), INFINITY, -1.0f);
    EXPECT_EQ(car->Throttle(), 0.0f);
    EXPECT_EQ(car->Steer(), 0.0f);
    Run(1.0f);
    EXPECT_TRUE(std::isfinite(car->transform()->Position().x));
}

}  // namespace
