#include <gtest/gtest.h>

#include "city/utilities/FreeflightCamera1.h"
#include "city/utilities/SmoothCameraOrbit1.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class InspectionCamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::width = 800;
        Screen::height = 600;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    SmoothCameraOrbit1* Orbit(GameObject* target, const Vector3& euler) {
        // Set up as a scene would have it, before it is first enabled.
        GameObject* cam = GameObject::Create("Orbit Camera");
        cam->SetActive(false);
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 5, -10});
        cam->transform()->SetRotation(Quat::Euler(euler));
        auto* orbit = cam->AddComponent<SmoothCameraOrbit1>();
        orbit->target = target;
        orbit->distance = 10;
        orbit->autoRotate = 0;
        cam->SetActive(true);
        return orbit;
    }
    World world;
};

}  // namespace

// Without a target it makes one `distance` ahead; left alone it holds the view it was given,
// `distance` back from the target along its view, whichever way it was turned.
TEST_F(InspectionCamerasTest, OrbitHoldsItsViewOfTheTarget) {
    auto* lone = Orbit(nullptr, {20, 0, 0});
    Frames(1);
    GameObject* made = GameObject::Find("Cam Target");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(lone->target.Get(), made);
    EXPECT_LT(Vec3::Distance(made->transform()->Position(),
                             Vector3(0, 5, -10) + Quat::Euler(20, 0, 0) * Vec3::forward * 10.0f),
              1e-4f);

    for (Vector3 view : {Vector3(30, 40, 0), Vector3(-20, -70, 0), Vector3(10, 200, 0)}) {
        SCOPED_TRACE(view.y);
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition({3, 1, 2});
        auto* orbit = Orbit(target, view);
        Frames(30);
        Transform* t = orbit->transform();
        const Quaternion want = Quat::Euler(view);
        EXPECT_LT(Vec3::Distance(t->Forward(), want * Vec3::forward), 1e-3f);
        EXPECT_LT(Vec3::Distance(t->Position(), Vector3(3, 1, 2) - want * Vec3::forward * 10.0f), 1e-2f);
        orbit->gameObject()->SetActive(false);
    }
}

// Dragging with the primary button turns it round the target, its pitch kept within the limits;
// the wheel zooms within the nearest and farthest distance.
TEST_F(InspectionCamerasTest, OrbitTurnsOnDragAndZoomsOnTheWheel) {
    GameObject* target = GameObject::Create("Target");
    auto* orbit = Orbit(target, {10, 0, 0});
    Frames(2);
    InputFeed::MouseMove(400, 300);
    InputFeed::MouseButton(0, true, 400, 300);
    Frames(1);
    const float x0 = orbit->xDeg;
    InputFeed::MouseMove(410, 300);  // 10 px right: Mouse X 1
    Frames(1);
    EXPECT_NEAR(orbit->xDeg - x0, 1.0f * 200 * 0.02f, 1e-3f);
    InputFeed::MouseMove(410, 0);  // 300 px up: far past the upper limit
    Frames(1);
    EXPECT_FLOAT_EQ(orbit->yDeg, static_cast<float>(orbit->yMinLimit));
    InputFeed::MouseMove(410, 599);  // and down past the lower one
    Frames(1);
    EXPECT_FLOAT_EQ(orbit->yDeg, static_cast<float>(orbit->yMaxLimit));
    InputFeed::MouseButton(0, false, 410, 599);
    Frames(1);

    for (int i = 0; i < 40; ++i) {
        InputFeed::MouseWheel(3);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(orbit->desiredDistance, orbit->minDistance);
    Frames(200);
    EXPECT_NEAR(Vec3::Distance(orbit->transform()->Position(), target->transform()->Position()),
                orbit->minDistance, 1e-2f);
    for (int i = 0; i < 40; ++i) {
        InputFeed::MouseWheel(-3);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(orbit->desiredDistance, orbit->maxDistance);
}

// Left alone longer than `autoRotate` seconds (counted at 0.02 a frame) it turns by itself,
// slowly at first; with autoRotate at 0 it never does.
TEST_F(InspectionCamerasTest, OrbitTurnsByItselfWhenIdle) {
    GameObject* target = GameObject::Create("Target");
    auto* idle = Orbit(target, {10, 0, 0});
    idle->autoRotate = 1.0f;
    auto* still = Orbit(target, {10, 0, 0});
    Frames(49);
    EXPECT_FLOAT_EQ(idle->xDeg, still->xDeg);
    Frames(400);
    EXPECT_GT(idle->xDeg - still->xDeg, 1.0f);
    EXPECT_FLOAT_EQ(still->xDeg, 0.0f);
    EXPECT_GT(idle->idleSmooth, 0.0f);
    EXPECT_LE(idle->idleSmooth, 1.0f);
}

// The free camera looks round while the secondary button is held, its pitch stopping short of
// straight up or down, and flies along its view, faster with Shift; its body does not tumble.
TEST_F(InspectionCamerasTest, FreeCameraLooksAndFlies) {
    GameObject* cam = GameObject::Create("Free Camera");
    cam->AddComponent<Camera>();
    auto* body = cam->AddComponent<Rigidbody>();
    body->isKinematic = true;
    auto* fly = cam->AddComponent<FreeflightCamera1>();
    Frames(1);
    EXPECT_EQ(body->constraints & RigidbodyConstraints::FreezeRotation, RigidbodyConstraints::FreezeRotation);

    Input::SetVirtualAxis("Vertical", 1.0f);
    Frames(50);  // 1 s
    EXPECT_NEAR(cam->transform()->Position().z, fly->speedNormal, 0.05f);
    InputFeed::KeyDown(KeyCode::LeftShift);
    Frames(50);
    EXPECT_NEAR(cam->transform()->Position().z, fly->speedNormal + fly->speedFast, 0.3f);
    InputFeed::KeyUp(KeyCode::LeftShift);
    Input::SetVirtualAxis("Vertical", 0.0f);

    // Looking round only with the button held.
    InputFeed::MouseMove(400, 300);
    Frames(1);
    InputFeed::MouseMove(420, 300);
    Frames(1);
    EXPECT_NEAR(cam->transform()->EulerAngles().y, 0.0f, 1e-3f);
    InputFeed::MouseButton(1, true, 420, 300);
    Frames(1);
    InputFeed::MouseMove(440, 300);  // Mouse X 2: 10 degrees of yaw
    Frames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(0, cam->transform()->EulerAngles().y), 10.0f, 1e-2f);
    for (int i = 0; i < 6; ++i) {
        InputFeed::MouseMove(440, 280.0f - 50.0f * static_cast<float>(i));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(fly->rotY, 89.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, cam->transform()->EulerAngles().x), -89.5f, 1e-2f);
    InputFeed::MouseButton(1, false, 440, 30);
    Frames(1);
}
