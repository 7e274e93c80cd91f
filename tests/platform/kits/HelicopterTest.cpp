#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/InputFeed.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;
constexpr float kRestHeight = 0.75f;  // the body's half height: standing on the ground

class HelicopterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
        heli = GameObject::Create("Helicopter");
        heli->transform()->SetPosition({0, kRestHeight, 0});
        heli->AddComponent<BoxCollider>()->size = {2, 1.5f, 4};
        body = heli->AddComponent<Rigidbody>();
        body->mass = 1200;
        control = heli->AddComponent<HelicopterControl>();
        rotor = heli->AddComponent<HelicopterRotor>();
        GameObject* blades = GameObject::Create("Main Rotor", heli->transform());
        blades->transform()->SetLocalPosition({0, 1, 0});
        rotor->mainRotor = blades;
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.Frame(kFrame);
    }
    void Hold(KeyCode key, float s) {
        InputFeed::KeyDown(key);
        Seconds(s);
        InputFeed::KeyUp(key);
        Seconds(kFrame);
    }
    float Height() const { return heli->transform()->Position().y; }

    World world;
    GameObject* heli = nullptr;
    Rigidbody* body = nullptr;
    HelicopterControl* control = nullptr;
    HelicopterRotor* rotor = nullptr;
};

}  // namespace

// Climbing takes it up at about its climb speed; let go, it hovers where it is.
TEST_F(HelicopterTest, LiftsAndHoversWithTheSticksCentred) {
    Seconds(2.0f);  // spooled up, still on the ground
    EXPECT_NEAR(Height(), kRestHeight, 0.05f);
    EXPECT_FLOAT_EQ(control->EnginePower(), 1.0f);
    Hold(KeyCode::Space, 3.0f);
    EXPECT_GT(Height(), kRestHeight + 0.7f * control->climbSpeed * 3.0f);
    Seconds(2.0f);  // the climb dies away
    const float hover = Height();
    EXPECT_LT(std::fabs(body->Velocity().y), 0.2f);
    Seconds(5.0f);
    EXPECT_NEAR(Height(), hover, 0.3f);
    EXPECT_LT(Vec3::Magnitude(body->Velocity()), 0.2f);
}

// Every way of asking for height climbs it: keys, the gamepad, the touch sticks; the touch
// sticks only while mobile_turned_on.
TEST_F(HelicopterTest, EveryClimbInputClimbsAndTouchOnlyWhileMobileIsOn) {
    enum class How { Key, Stick, Trigger, TouchRightHalf, TouchWithMobileOff };
    const struct {
        const char* name;
        How how;
        bool climbs;
    } cases[] = {{"space", How::Key, true},
                 {"right stick", How::Stick, true},
                 {"trigger", How::Trigger, true},
                 {"touch", How::TouchRightHalf, true},
                 {"touch, mobile off", How::TouchWithMobileOff, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body->SetVelocity(Vec3::zero);
        heli->transform()->SetPositionAndRotation({0, kRestHeight, 0}, Quat::identity);
        control->mobile_turned_on = c.how != How::TouchWithMobileOff;
        Seconds(2.0f);
        const float start = Height();
        switch (c.how) {
            case How::Key: InputFeed::KeyDown(KeyCode::Space); break;
            case How::Stick:
            case How::Trigger:
                InputFeed::GamepadConnected(true);
                InputFeed::Gamepad(c.how == How::Stick ? GamepadAxis::RightY : GamepadAxis::TriggerRight, 1.0f);
                break;
            case How::TouchRightHalf:
            case How::TouchWithMobileOff:
                // Down on the right half, then up by more than the stick's reach.
                InputFeed::Touch(5, TouchPhase::Began, 1000, 500);
                Seconds(kFrame);
                InputFeed::Touch(5, TouchPhase::Moved, 1000, 300);
                break;
        }
        Seconds(2.0f);
        const float risen = Height() - start;
        InputFeed::KeyUp(KeyCode::Space);
        InputFeed::GamepadConnected(false);
        InputFeed::Touch(5, TouchPhase::Ended, 1000, 300);
        Seconds(kFrame);
        if (c.climbs) {
            EXPECT_GT(risen, 5.0f);
        } else {
            EXPECT_LT(std::fabs(risen), 0.1f);
        }
    }
}

// Turning changes currentYRotation at the turn rate and the body follows it; going forward
// moves it along that heading, nose down.
TEST_F(HelicopterTest, TurnsWithCurrentYRotationAndFliesAlongIt) {
    Seconds(2.0f);
    Hold(KeyCode::Space, 1.0f);
    Hold(KeyCode::D, 1.0f);
    Seconds(1.0f);  // the keys' axis eases in and out, a second's worth of full turn in all
    EXPECT_NEAR(control->currentYRotation, control->turnSpeed * 1.0f, 3.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(heli->transform()->EulerAngles().y, control->currentYRotation), 0.0f, 2.0f);

    const Vector3 heading = Quat::Euler(0, control->currentYRotation, 0) * Vec3::forward;
    InputFeed::KeyDown(KeyCode::W);
    Seconds(3.0f);
    const Vector3 v = body->Velocity();
    EXPECT_GT(Vec3::Dot(v, heading), 0.8f * control->forwardSpeed);
    EXPECT_LT(Vec3::Magnitude(v - heading * Vec3::Dot(v, heading)), 1.0f);  // no drift sideways
    EXPECT_GT(Mathf::DeltaAngle(0.0f, heli->transform()->EulerAngles().x), 0.6f * control->maxTilt);  // nose down
    InputFeed::KeyUp(KeyCode::W);
}

// Switched off in the air it drops to the ground and stays there whatever the keys say, and its
// rotor, switched off with it, stands still.
TEST_F(HelicopterTest, SwitchedOffItFallsAndNoLongerFlies) {
    Seconds(2.0f);
    EXPECT_GT(rotor->Spin(), 0.99f);
    Transform* blades = rotor->mainRotor->transform();
    const Quaternion turning = blades->LocalRotation();
    Seconds(0.1f);
    EXPECT_GT(Quat::Angle(turning, blades->LocalRotation()), 10.0f);

    Hold(KeyCode::Space, 2.0f);
    Seconds(1.0f);
    ASSERT_GT(Height(), 6.0f);
    control->SetEnabled(false);
    rotor->SetEnabled(false);
    Seconds(3.0f);
    EXPECT_NEAR(Height(), kRestHeight, 0.1f);
    EXPECT_FLOAT_EQ(control->EnginePower(), 0.0f);
    const Vector3 landed = heli->transform()->Position();
    const Quaternion still = blades->LocalRotation();
    InputFeed::KeyDown(KeyCode::Space);
    InputFeed::KeyDown(KeyCode::W);
    Seconds(2.0f);
    InputFeed::KeyUp(KeyCode::Space);
    InputFeed::KeyUp(KeyCode::W);
    EXPECT_LT(Vec3::Distance(heli->transform()->Position(), landed), 0.05f);
    EXPECT_EQ(rotor->Spin(), 0.0f);
    EXPECT_LT(Quat::Angle(still, blades->LocalRotation()), 1e-3f);

    control->SetEnabled(true);  // and back on, it flies again
    Seconds(2.0f);
    Hold(KeyCode::Space, 1.0f);
    EXPECT_GT(Height(), kRestHeight + 2.0f);
}

// A flying kit put on an object without a rigid body says so once, not every step, and moves
// nothing.
TEST(FlyingKitsTest, WithoutABodyTheyWarnOnceAndDoNothing) {
    World world;
    Time::Reset();
    int warnings = 0;
    const auto token = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning && text.find("has no Rigidbody") != std::string::npos) ++warnings;
    });
    GameObject* heli = GameObject::Create("Bare Helicopter");
    heli->AddComponent<HelicopterControl>();
    GameObject* plane = GameObject::Create("Bare Plane");
    plane->AddComponent<AircraftController>()->Move(1, 1, 1, 1);
    InputFeed::KeyDown(KeyCode::Space);
    for (int i = 0; i < 50; ++i) world.Frame(kFrame);
    InputFeed::KeyUp(KeyCode::Space);
    Log::MessageReceived().Remove(token);
    EXPECT_EQ(warnings, 2);  // one each
    EXPECT_EQ(heli->transform()->Position(), Vec3::zero);
    EXPECT_EQ(plane->transform()->Position(), Vec3::zero);
}
