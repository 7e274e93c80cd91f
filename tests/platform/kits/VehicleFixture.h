#pragma once
// A fresh world with a flat road surface, and cars built with the kit's running gear. Frames are
// 0.02 s, one physics step each. A road grid of four blocks (three by three nodes, 60 m apart)
// for traffic, pedestrians and the population.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/input/Input.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/CarRig.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace vehicletest {

using namespace engine;

class VehicleFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        Physics::ResetCollisionMatrix();
        Random::InitState(7);
        ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    }
    void TearDown() override { GameControl::Reset(); }

    // A car parked at `pos` facing `yaw` degrees (0 along +z).
    AIVehicle* Car(const std::string& name, Vector3 pos, float yaw = 0.0f, CarRigSetup setup = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(pos, Quat::Euler(0, yaw, 0));
        return BuildCarRig(*go, setup);
    }
    // A car whose input the test sets itself: no driver component in the way.
    CarController* Driven(const std::string& name, Vector3 pos, float yaw = 0.0f) {
        AIVehicle* ai = Car(name, pos, yaw);
        ai->SetEnabled(false);
        return ai->Car();
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }
    template <class F>
    void RunWhile(float seconds, F&& each) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            world.Frame(kFrame);
            each();
        }
    }
    static float Tilt(const Transform* t) { return Vec3::Angle(t->Up(), Vec3::up); }
    static float Yaw(const Transform* t) {
        const Vector3 f = t->Forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }

    // Nodes 0..8 on a 3 x 3 grid, `spacing` apart, from (-spacing, 0, -spacing); roads along every
    // row and column, one lane each way.
    RoadNetwork* Grid(float spacing = 60.0f) {
        GameObject* go = GameObject::Create("Roads");
        auto* net = go->AddComponent<RoadNetwork>();
        RoadGraph& g = net->graph;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                g.AddNode({(static_cast<float>(col) - 1.0f) * spacing, 0.0f, (static_cast<float>(row) - 1.0f) * spacing});
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) g.AddRoad(row * 3 + col, row * 3 + col + 1);
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 2; ++row) g.AddRoad(row * 3 + col, (row + 1) * 3 + col);
        g.Build();
        return net;
    }

    World world;
    GameObject* ground = nullptr;
};

}  // namespace vehicletest
