#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/UIBuilder.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class OrbitCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* figure = GameObject::Create("Figure");
        figure->AddComponent<CapsuleCollider>();
        target = figure->transform();
        GameObject* cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>();
        orbit = cam->AddComponent<OrbitCamera>();
        orbit->SetTarget(target);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Where the camera belongs once settled: behind the pivot along its view.
    Vector3 Wanted() const {
        const Vector3 pivot = target->Position() + Quat::Euler(0, orbit->yaw, 0) * orbit->targetOffset;
        return pivot + Quat::Euler(orbit->pitch, orbit->yaw, 0) * Vec3::back * orbit->distance;
    }
    Vector3 Position() const { return orbit->transform()->Position(); }
    static float WinY(float screenY) { return static_cast<float>(Screen::height) - screenY; }
    // One finger from `from` to `to` (screen pixels, origin bottom left) over a few frames.
    void Drag(int finger, Vector2 from, Vector2 to) {
        InputFeed::Touch(finger, TouchPhase::Began, from.x, WinY(from.y));
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            const Vector2 p = from + (to - from) * (static_cast<float>(i) / 4.0f);
            InputFeed::Touch(finger, TouchPhase::Moved, p.x, WinY(p.y));
            Frames(1);
        }
        InputFeed::Touch(finger, TouchPhase::Ended, to.x, WinY(to.y));
        Frames(2);
    }

    World world;
    Transform* target = nullptr;
    OrbitCamera* orbit = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

// The wheel and a two-finger pinch change the distance, never past its bounds.
TEST_F(OrbitCameraTest, ZoomStaysWithinItsBounds) {
    enum class How { Wheel, Pinch };
    const struct {
        How how;
        float amount;  // wheel notches (in is positive), or pixels the fingers spread apart
        float expected;
    } cases[] = {
        {How::Wheel, 2.0f, 2.0f},    {How::Wheel, 3.0f, 1.5f},  // in, and in past the minimum
        {How::Wheel, -2.0f, 6.0f},   {How::Wheel, -30.0f, 10.0f},
        {How::Pinch, 100.0f, 2.0f},  // fingers apart: closer, 0.02 m a pixel
        {How::Pinch, -200.0f, 8.0f}, {How::Pinch, -1000.0f, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.how == How::Wheel ? "wheel " : "pinch ") << c.amount);
        orbit->distance = 4.0f;
        if (c.how == How::Wheel) {
            InputFeed::MouseWheel(c.amount);
            Frames(1);
        } else {
            const float half = 100.0f + std::max(0.0f, -c.amount) * 0.5f;
            InputFeed::Touch(1, TouchPhase::Began, 640 - half, 360);
            InputFeed::Touch(2, TouchPhase::Began, 640 + half, 360);
            Frames(1);
            InputFeed::Touch(1, TouchPhase::Moved, 640 - half - c.amount * 0.5f, 360);
            InputFeed::Touch(2, TouchPhase::Moved, 640 + half + c.amount * 0.5f, 360);
            Frames(1);
            InputFeed::Touch(1, TouchPhase::Ended, 0, 0);
            InputFeed::Touch(2, TouchPhase::Ended, 0, 0);
            Frames(1);
        }
        EXPECT_NEAR(orbit->distance, c.expected, 1e-3f);
        Frames(120);
        EXPECT_NEAR(Vec3::Distance(Position(), orbit->Pivot()), c.expected, 1e-2f);
    }
}

// A finger, the right mouse button and the gamepad's right stick turn the view; a finger that
// went down on a button does not, and pitch stops at its bound.
TEST_F(OrbitCameraTest, DragTurnsTheViewWithinThePitchBounds) {
    Screen::width = 1280;
    Screen::height = 720;
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Hud");
    ui::UIBuilder::Place(ui::UIBuilder::CreateButton(canvas->gameObject(), "Jump", "JUMP")->gameObject(), {0, 0},
                         {0, 0}, {300, 300});
    enum class How { Finger, FingerOnButton, RightMouse, Stick };
    const struct {
        const char* name;
        How how;
        Vector2 move;  // pixels, or the stick's deflection held for half a second
        float yaw, pitch;
    } cases[] = {
        {"finger right", How::Finger, {100, 0}, 25.0f, 15.0f},
        {"finger up", How::Finger, {0, 40}, 0.0f, 5.0f},
        {"finger far down", How::Finger, {0, -1000}, 0.0f, 75.0f},
        {"finger on a button", How::FingerOnButton, {100, 40}, 0.0f, 15.0f},
        {"right mouse", How::RightMouse, {80, 0}, 20.0f, 15.0f},
        {"stick", How::Stick, {1, 0}, 70.0f, 15.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orbit->yaw = 0.0f;
        orbit->pitch = 15.0f;
        Frames(1);
        switch (c.how) {
            case How::Finger: Drag(3, {700, 400}, Vector2{700, 400} + c.move); break;
            case How::FingerOnButton: Drag(3, {100, 100}, Vector2{100, 100} + c.move); break;
            case How::RightMouse:
                InputFeed::MouseMove(700, WinY(400));
                InputFeed::MouseButton(1, true, 700, WinY(400));
                Frames(1);
                InputFeed::MouseMove(700 + c.move.x, WinY(400 + c.move.y));
                Frames(1);
                InputFeed::MouseButton(1, false, 700 + c.move.x, WinY(400 + c.move.y));
                Frames(1);
                break;
            case How::Stick:
                InputFeed::GamepadConnected(true);
                InputFeed::Gamepad(GamepadAxis::RightX, c.move.x);
                Frames(30);
                InputFeed::GamepadConnected(false);
                Frames(1);
                break;
        }
        EXPECT_NEAR(Mathf::DeltaAngle(c.yaw, orbit->yaw), 0.0f, 0.5f);
        EXPECT_NEAR(orbit->pitch, c.pitch, 0.5f);
        ExpectNear(orbit->transform()->Forward(), Quat::Euler(orbit->pitch, orbit->yaw, 0) * Vec3::forward, 1e-3f);
    }
}

// It follows a moving target smoothly, settles exactly behind it, jumps to a new target, and
// stays put when its target is gone.
TEST_F(OrbitCameraTest, FollowsItsTargetAndJumpsToANewOne) {
    Frames(1);
    ExpectNear(Position(), Wanted(), 1e-3f);  // the first frame places it without gliding in
    ExpectNear(orbit->transform()->Forward(), Vec3::Normalize(orbit->Pivot() - Position()), 1e-3f);

    target->SetPosition({10, 0, 0});
    Frames(1);
    const float lag = Vec3::Distance(Position(), Wanted());
    EXPECT_GT(lag, 1.0f);  // smoothed, not snapped
    EXPECT_LT(lag, 10.0f);
    Frames(60);
    ExpectNear(Position(), Wanted(), 1e-2f);

    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({100, 0, 50});
    orbit->SetTarget(other->transform());
    target = other->transform();
    Frames(1);
    ExpectNear(Position(), Wanted(), 1e-3f);

    const Vector3 before = Position();
    Destroy(other);
    Frames(3);
    EXPECT_EQ(orbit->Target(), nullptr);
    ExpectNear(Position(), before, 1e-5f);
}

// A wall between the pivot and the camera pulls it in on the near side at once, the target's
// own colliders do not, and when the wall goes it eases back out.
TEST_F(OrbitCameraTest, PullsInAtAWallAndEasesBackOut) {
    orbit->pitch = 0.0f;
    orbit->distance = 6.0f;
    // A backpack behind the figure, its own collider: never a wall.
    GameObject* pack = GameObject::Create("Backpack", target);
    pack->transform()->SetLocalPosition({0, 1.6f, -0.6f});
    pack->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.4f};
    Frames(2);
    EXPECT_FALSE(orbit->IsPulledIn());
    EXPECT_NEAR(orbit->CurrentDistance(), 6.0f, 1e-3f);

    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1.6f, -3.0f});
    wall->AddComponent<BoxCollider>()->size = {8, 8, 0.2f};
    Frames(1);
    EXPECT_TRUE(orbit->IsPulledIn());
    // The camera's sphere stops against the wall's near face (z -2.9), on the figure's side.
    EXPECT_NEAR(orbit->CurrentDistance(), 2.9f - orbit->collisionRadius, 0.05f);
    EXPECT_GT(Position().z, -2.9f);
    for (const RaycastHit& hit : Physics::RaycastAll(orbit->Pivot(), Vec3::back, orbit->CurrentDistance()))
        EXPECT_NE(hit.transform(), wall->transform());

    Destroy(wall);
    Frames(11);
    EXPECT_FALSE(orbit->IsPulledIn());
    EXPECT_GT(orbit->CurrentDistance(), 3.0f);
    EXPECT_LT(orbit->CurrentDistance(), 5.5f);  // easing out, not jumping
    Frames(120);
    EXPECT_NEAR(orbit->CurrentDistance(), 6.0f, 1e-2f);
}

// Switched off while something else turns the camera, it carries on from that view.
TEST_F(OrbitCameraTest, SwitchedBackOnItCarriesOnFromTheViewOnScreen) {
    Frames(2);
    orbit->SetEnabled(false);
    orbit->transform()->SetEulerAngles({6.114f, -23.839f, 0.003f});
    orbit->SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(orbit->yaw, -23.839f), 0.0f, 0.01f);
    EXPECT_NEAR(orbit->pitch, 6.114f, 0.01f);
    ExpectNear(Position(), Wanted(), 1e-3f);
}
