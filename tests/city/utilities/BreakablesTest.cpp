#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "city/utilities/Destruct.h"
#include "city/utilities/Destruct_Camera.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

int Named(const std::string& name) {
    int n = 0;
    for (const auto& go : World::Current().Objects()) n += !go->IsDestroyPending() && go->Name() == name;
    return n;
}

class BreakablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Physics::ResetCollisionMatrix();
        Physics::gravity = {0, 0, 0};  // pieces fly straight, so their push can be read off
        Screen::width = 800;
        Screen::height = 600;
        // Three free pieces, and a puff of smoke.
        Templates::Register("Test Pieces", [](GameObject& root) {
            for (int i = 0; i < 3; ++i) {
                GameObject* piece = GameObject::Create("Piece", root.transform());
                piece->transform()->SetLocalPosition({static_cast<float>(i) * 0.4f - 0.4f, 0, 0});
                piece->AddComponent<BoxCollider>()->size = Vector3(0.3f);
                piece->AddComponent<Rigidbody>()->mass = 0.5f;
            }
        });
        Templates::Register("Test Smoke", [](GameObject&) {});
    }
    void TearDown() override { Physics::gravity = {0, -9.81f, 0}; }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    Destruct* Crate(const std::string& name, const Vector3& at) {
        GameObject* crate = GameObject::Create(name);
        crate->transform()->SetPosition(at);
        crate->AddComponent<BoxCollider>();
        auto* d = crate->AddComponent<Destruct>();
        d->fracturedTemplate = "Test Pieces";
        d->smokeParticle = "Test Smoke";
        return d;
    }
    World world;
};

}  // namespace

// A broken object goes, its pieces take its place named "FracturedClone" and are knocked along the
// shot, the smoke goes after 2 s and the pieces after their delay. A second hit before the object
// has gone breaks nothing more.
TEST_F(BreakablesTest, AnObjectBreaksOnceAndItsPiecesAreCleanedUp) {
    Destruct* crate = Crate("Crate", {0, 1, 5});
    Frames(1);
    GameObject* smoke = nullptr;
    GameObject* pieces = crate->Break({0, 1, 4.5f}, Vec3::forward, 2.0f, 3.0f, &smoke);
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->Name(), "FracturedClone");
    EXPECT_EQ(pieces->transform()->Position(), Vector3(0, 1, 5));
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->transform()->Position(), Vector3(0, 2, 5));
    EXPECT_EQ(crate->Break({0, 1, 4.5f}, Vec3::forward, 2.0f, 3.0f), nullptr);
    EXPECT_EQ(Named("FracturedClone"), 1);
    Frames(1);
    EXPECT_EQ(Named("Crate"), 0);
    Frames(10);
    // Impulse 2 on pieces of 0.5 kg: about 4 m/s along the shot.
    for (Rigidbody* body : pieces->GetComponentsInChildren<Rigidbody>()) {
        EXPECT_GT(body->Velocity().z, 2.0f);
        EXPECT_NEAR(body->Velocity().x, 0.0f, 1.0f);
    }
    Frames(100);  // 2.2 s
    EXPECT_EQ(Named("Test Smoke"), 0);
    EXPECT_EQ(Named("FracturedClone"), 1);
    Frames(50);  // 3.2 s
    EXPECT_EQ(Named("FracturedClone"), 0);
}

// However many things are knocked down, the world comes back to its size once the pieces' time is
// up; a delay that is no number, or negative, still has the pieces removed.
TEST_F(BreakablesTest, AKnockedDownTownDoesNotGrow) {
    testing_support::LogCapture log;
    Frames(1);
    const std::size_t baseline = world.ObjectCount();
    const float delays[] = {1.0f, std::numeric_limits<float>::quiet_NaN(), -4.0f,
                            std::numeric_limits<float>::infinity()};
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 12; ++i) {
            Destruct* d = Crate("Crate", {static_cast<float>(i) * 2.0f, 1, 5});
            Frames(1);
            d->Break({0, 1, 4.5f}, Vec3::forward, 0.5f, delays[i % 4]);
            Frames(1);
        }
        Frames(static_cast<int>((Destruct::kFallbackDebrisDelay + 1.0f) / 0.02f));
        EXPECT_EQ(world.ObjectCount(), baseline) << "round " << round;
    }
    EXPECT_GT(log.Problems("[Destruct]: debris delay"), 0);
}

// A breakable without pieces names itself in an error at start; broken, it just goes.
TEST_F(BreakablesTest, MissingPiecesAreReported) {
    testing_support::LogCapture log;
    GameObject* vase = GameObject::Create("Vase");
    auto* d = vase->AddComponent<Destruct>();
    Destruct* wrong = Crate("Jar", {0, 0, 0});
    wrong->fracturedTemplate = "No Such Pieces";
    Frames(1);
    EXPECT_EQ(log.Problems("[Destruct]: \"Vase\" has no fractured template"), 1);
    EXPECT_EQ(log.Problems("\"Jar\" has no fractured template (\"No Such Pieces\" is not registered)"), 1);
    EXPECT_EQ(d->Break({0, 0, 0}, Vec3::forward, 1, 1), nullptr);
    Frames(1);
    EXPECT_EQ(Named("Vase"), 0);
}

// The camera shoots what the held pointer is over, at most once per gunShotFrequency seconds:
// a second tap on another crate within that time is ignored, a later one breaks it.
TEST_F(BreakablesTest, TheCameraShootsThroughThePointerAtItsRate) {
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto* gun = cam->AddComponent<Destruct_Camera>();
    gun->gunShotFrequency = 0.5f;
    gun->removeDebrisDelay = 1.0f;
    gun->impactForce = 1.0f;
    gun->shotSound = {nullptr};  // a missing clip is skipped
    Crate("Left", {-2, 0, 10});
    Crate("Right", {2, 0, 10});
    Frames(1);
    Camera* camera = cam->GetComponent<Camera>();
    const auto windowPoint = [&](const Vector3& world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return Vector2(s.x, static_cast<float>(Screen::height) - s.y);
    };
    const Vector2 left = windowPoint({-2, 0, 10}), right = windowPoint({2, 0, 10});
    // Hovering without a press shoots nothing.
    InputFeed::MouseMove(left.x, left.y);
    Frames(3);
    EXPECT_FALSE(gun->inCycle);
    EXPECT_EQ(Named("Left"), 1);
    InputFeed::MouseButton(0, true, left.x, left.y);
    Frames(2);
    InputFeed::MouseButton(0, false, left.x, left.y);
    EXPECT_TRUE(gun->inCycle);
    EXPECT_EQ(Named("Left"), 0);
    EXPECT_EQ(Named("FracturedClone"), 1);
    Frames(5);  // 0.1 s later
    InputFeed::MouseMove(right.x, right.y);
    InputFeed::MouseButton(0, true, right.x, right.y);
    Frames(2);
    InputFeed::MouseButton(0, false, right.x, right.y);
    Frames(1);
    EXPECT_EQ(Named("Right"), 1);
    Frames(25);  // past the half second
    InputFeed::MouseButton(0, true, right.x, right.y);
    Frames(2);
    InputFeed::MouseButton(0, false, right.x, right.y);
    Frames(1);
    EXPECT_EQ(Named("Right"), 0);
    // Switched off mid-cycle and back on, it can shoot again once the time is up.
    gun->SetEnabled(false);
    Frames(40);
    gun->SetEnabled(true);
    Frames(30);
    EXPECT_FALSE(gun->inCycle);
}
