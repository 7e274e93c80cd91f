// The camera helpers: field-of-view zoom with its bounds and resets, drag rotation, the
// helicopter's follow camera (follow, look, scroll) and its twin, and the small helpers
// (tilt mover, billboard, slow turn, timed hide, the vehicle's slow-motion camera, the focus slider).
#include <gtest/gtest.h>

#include "city/onfoot/Acselometr.h"
#include "city/onfoot/CamAnjatox.h"
#include "city/onfoot/CamFollower.h"
#include "city/onfoot/CameraScript1.h"
#include "city/onfoot/CameraScript2.h"
#include "city/onfoot/LookAtCamera.h"
#include "city/onfoot/PlayerMove.h"
#include "city/onfoot/RotateCam.h"
#include "city/onfoot/Sliders.h"
#include "city/onfoot/TouchRotate.h"
#include "city/onfoot/TouchScale.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/kits/CameraBrain.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIBuilder.h"

using namespace engine;

namespace {

class CameraHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        InputSystem::Ensure();
    }
    void TearDown() override { Input::Reset(); }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    static Camera* MainCamera(float fov) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* cam = go->AddComponent<Camera>();
        cam->fieldOfView = fov;
        return cam;
    }
    World world;
};

TEST_F(CameraHelpersTest, ZoomStaysWithinItsBoundsAndAViewOutsideIsPutJustBeyondThem) {
    struct Case {
        float start, wheel, want;
    } cases[] = {
        {60, 0, 110},     // a scene's own view is pushed out every frame until a zoom happens
        {60, 0.2f, 120},  // a zoom brings it inside the bounds
        {150, 10, 165},   // at most the widest (a notch of the wheel is 0.1)
        {130, -10, 120},  // at least the narrowest
        {140, 0, 140},    // inside and left alone
        {180, 0, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 100 + c.wheel);
        Camera* cam = MainCamera(c.start);
        auto* zoom = cam->gameObject()->AddComponent<TouchScale>();
        Frames(1);
        if (c.wheel != 0) {
            cam->fieldOfView = c.start;
            InputFeed::MouseWheel(c.wheel);
        }
        Frames(1);
        EXPECT_FLOAT_EQ(cam->fieldOfView, c.want);
        EXPECT_EQ(zoom->cam.Get(), cam);
        Destroy(cam->gameObject());
        Frames(1);
    }
}

TEST_F(CameraHelpersTest, PinchingInWidensTheViewAndOneFingerOnlyResets) {
    Camera* cam = MainCamera(140);
    cam->gameObject()->AddComponent<TouchScale>();
    Frames(1);
    InputFeed::Touch(1, TouchPhase::Began, 300, 300);
    InputFeed::Touch(2, TouchPhase::Began, 500, 300);
    Frames(1);
    InputFeed::Touch(1, TouchPhase::Moved, 350, 300);  // 100 px closer together
    InputFeed::Touch(2, TouchPhase::Moved, 450, 300);
    Frames(1);
    EXPECT_NEAR(cam->fieldOfView, 150.0f, 1e-3f);  // 100 px x 0.1
    InputFeed::Touch(2, TouchPhase::Ended, 450, 300);
    Frames(2);
    cam->fieldOfView = 100;
    Frames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 110.0f);
}

TEST_F(CameraHelpersTest, ADragTurnsTheObjectAboutTheVertical) {
    GameObject* go = GameObject::Create("Turntable");
    auto* rotate = go->AddComponent<TouchRotate>();
    Frames(1);
    InputFeed::Touch(1, TouchPhase::Began, 400, 300);
    Frames(1);
    InputFeed::Touch(1, TouchPhase::Moved, 500, 310);  // 100 px to the right
    Frames(1);
    EXPECT_NEAR(rotate->rotationY, -10.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, go->transform()->EulerAngles().y), -10.0f, 1e-2f);
    EXPECT_NEAR(go->transform()->EulerAngles().x, 0.0f, 1e-3f);
    Frames(3);  // a finger held still turns nothing more
    EXPECT_NEAR(Mathf::DeltaAngle(0, go->transform()->EulerAngles().y), -10.0f, 1e-2f);
}

TEST_F(CameraHelpersTest, TheHelicopterCameraFollowsLooksAlongItsHeadingAndScrollsBack) {
    // Two helicopters; each camera follows its own by tag.
    auto heli = [](const char* tag, Vector3 at) {
        GameObject* h = GameObject::Create(tag);
        h->transform()->SetPosition(at);
        h->transform()->SetEulerAngles({0, 90, 0});
        h->AddComponent<Rigidbody>()->isKinematic = true;
        auto* c = h->AddComponent<HelicopterControl>();
        c->SetEnabled(false);
        c->currentYRotation = 90;
        GameObject* cabin = GameObject::Create("Cabin", h->transform());
        cabin->SetTag(tag);
        return h;
    };
    GameObject* one = heli("Player1", {10, 5, 0});
    GameObject* two = heli("Player2", {-30, 8, 0});
    auto* cam1 = GameObject::Create("Heli Camera 1")->AddComponent<CameraScript1>();
    auto* cam2 = GameObject::Create("Heli Camera 2")->AddComponent<CameraScript2>();
    Frames(60);
    EXPECT_EQ(cam1->ourDrone->transform()->Parent(), one->transform());
    EXPECT_EQ(cam2->ourDrone->transform()->Parent(), two->transform());
    // Behind and above: (0, 2, -4) in the helicopter's space; facing its heading, 14 degrees down.
    EXPECT_LT(Vec3::Distance(cam1->transform()->Position(), Vector3(6, 7, 0)), 0.01f);
    EXPECT_LT(Quat::Angle(cam1->transform()->Rotation(), Quat::Euler(14, 90, 0)), 0.01f);
    // The wheel pulls it back and down (z + 1, y - 0.5 per unit).
    InputFeed::MouseWheel(20);  // the axis reads 2
    Frames(1);
    EXPECT_FLOAT_EQ(cam1->zScrollValue, 2.0f);
    EXPECT_FLOAT_EQ(cam1->yScrollValue, -1.0f);
    Frames(60);
    EXPECT_LT(Vec3::Distance(cam1->transform()->Position(), Vector3(8, 6, 0)), 0.01f);
    // Free look: the mouse turns the view on top of the heading.
    cam1->freeMouseMovement = true;
    InputFeed::MouseMove(400, 300);
    Frames(1);
    InputFeed::MouseMove(440, 300);
    Frames(1);
    Frames(30);
    EXPECT_GT(cam1->mouseYwanted, 0.0f);
    EXPECT_NEAR(cam1->currentYPos, cam1->mouseYwanted, 0.5f);
    EXPECT_GT(Quat::Angle(cam1->transform()->Rotation(), Quat::Euler(14, 90, 0)), 1.0f);
    // U recentres the head tracking.
    const int before = cam1->Recentres();
    InputFeed::KeyDown(KeyCode::U);
    Frames(1);
    EXPECT_EQ(cam1->Recentres(), before + 1);
}

TEST_F(CameraHelpersTest, TheSmallHelpersDoWhatTheySay) {
    Camera* cam = MainCamera(60);
    cam->transform()->SetPosition({0, 0, -10});
    // A billboard faces the camera; one made with no camera anywhere does nothing.
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetPosition({0, 0, 0});
    sign->transform()->SetEulerAngles({0, 45, 0});
    sign->AddComponent<LookAtCamera>();
    // A slow turn, a tilt mover, a camera hidden at the start, a focus slider.
    auto* turn = GameObject::Create("Turn")->AddComponent<RotateCam>();
    turn->speed = 30;
    InputFeed::Acceleration(0.1f, -0.2f, -1);
    Frames(1);
    auto* tilt = GameObject::Create("Tilt")->AddComponent<Acselometr>();
    tilt->Speed = 2;
    GameObject* opening = GameObject::Create("Opening Camera");
    GameObject::Create("Hider")->AddComponent<CamAnjatox>()->Cam = opening;
    auto* dof = cam->gameObject()->AddComponent<DepthOfField>();
    auto* focus = GameObject::Create("Focus")->AddComponent<Sliders>();
    Frames(1);
    EXPECT_EQ(tilt->dirInit, Vector2(0.1f, -0.2f));
    EXPECT_TRUE(opening->ActiveSelf());
    InputFeed::Acceleration(0.6f, -0.2f, -1);  // tipped right by 0.5
    Frames(25);                                  // 0.5 s
    EXPECT_LT(Vec3::Distance(sign->transform()->Forward(), Vector3(0, 0, 1)), 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, turn->transform()->EulerAngles().y), 30.0f * 27 * 0.02f, 0.1f);  // 27 frames
    EXPECT_NEAR(tilt->transform()->Position().x, 0.5f * 2 * 0.5f, 0.05f);
    EXPECT_FALSE(opening->ActiveSelf());  // 0.5 s in
    ui::Slider* slider = ui::UIBuilder::CreateSlider(nullptr, "Focus Slider");
    slider->maxValue = 50;
    slider->SetValue(12);
    focus->Focus(*slider);
    EXPECT_FLOAT_EQ(dof->focusDistance, 12.0f);

    // The simple mover: away from the camera by default, along the world when told.
    auto* mover = GameObject::Create("Mover")->AddComponent<PlayerMove>();
    mover->transform()->SetPosition({10, 0, -10});  // east of the camera: "forward" walks east
    InputFeed::KeyDown(KeyCode::W);
    Frames(50);
    EXPECT_GT(mover->transform()->Position().x, 12.0f);
    EXPECT_NEAR(mover->transform()->Position().z, -10.0f, 0.01f);
    EXPECT_GT(Vec3::Dot(mover->transform()->Forward(), Vector3(1, 0, 0)), 0.99f);
    mover->worldDirection = true;
    const Vector3 at = mover->transform()->Position();
    Frames(25);
    EXPECT_GT(mover->transform()->Position().z, at.z + 1.0f);
    EXPECT_NEAR(mover->transform()->Position().x, at.x, 0.01f);
    InputFeed::KeyUp(KeyCode::W);

    // The road's slow-motion camera: only a vehicle brings it on, with the brain on the main camera.
    auto* brain = cam->gameObject()->AddComponent<CameraBrain>();
    brain->SetEnabled(false);
    GameObject* slow = GameObject::Create("Slow Motion Camera");
    slow->SetActive(false);
    GameObject* road = GameObject::Create("Road Volume");
    road->transform()->SetPosition({50, 0, 0});
    auto* box = road->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 4, 4};
    road->AddComponent<CamFollower>()->slowmotioncam = slow;
    auto mover2 = [](const char* tag) {
        GameObject* m = GameObject::Create(tag);
        m->SetTag(tag);
        m->transform()->SetPosition({50, 20, 0});
        m->AddComponent<SphereCollider>()->radius = 0.5f;
        m->AddComponent<Rigidbody>()->isKinematic = true;
        return m;
    };
    GameObject* walker = mover2("dambul");
    Frames(1);
    walker->transform()->SetPosition({50, 0, 0});
    Frames(2);
    EXPECT_FALSE(slow->ActiveSelf());
    GameObject* car = mover2("Vehicle");
    Frames(1);
    car->transform()->SetPosition({50, 0, 0});
    Frames(2);
    EXPECT_TRUE(slow->ActiveSelf());
    EXPECT_TRUE(brain->Enabled());
}

TEST_F(CameraHelpersTest, ABillboardWithNoCameraAnywhereStaysAsItIs) {
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetEulerAngles({0, 45, 0});
    sign->AddComponent<LookAtCamera>()->lookOnlyAtCreation = true;
    Frames(3);
    EXPECT_NEAR(sign->transform()->EulerAngles().y, 45.0f, 1e-3f);
}

}  // namespace
