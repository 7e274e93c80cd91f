#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/OnScreenButton.h"
#include "platform/kits/vehicles/OnScreenControls.h"
#include "platform/kits/vehicles/OnScreenJoystick.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"
#include "tests/platform/ui/MouseFeed.h"

using namespace engine;

namespace {

class GameControlTest : public ::testing::Test, public uitest::MouseFeed<GameControlTest> {
public:
    void Frame() { world.Frame(1.0f / 60.0f); }

protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        GameControl::Reset();
        Screen::width = 1280;
        Screen::height = 720;
    }
    void TearDown() override {
        GameControl::Reset();
        InputFeed::GamepadConnected(false);
    }
    OnScreenControls* Controls() {
        auto* canvas = ui::UIBuilder::CreateCanvas("HUD");
        OnScreenControls* c = OnScreenControls::Build(canvas);
        Frame();
        return c;
    }
    static Vector2 Centre(Component* c) {
        Vector2 p;
        ui::RectOf(c->gameObject())->ScreenRect(rect);
        p = rect.center();
        return p;
    }
    static inline ui::Rect rect;
    World world;
};

// Each mode reads its own axes: the sticks and keys, the on-screen joystick, or nothing.
TEST_F(GameControlTest, MoveInputFollowsTheControlMode) {
    InputFeed::GamepadConnected(true);
    InputFeed::Gamepad(GamepadAxis::LeftX, 0.5f);
    InputFeed::Gamepad(GamepadAxis::LeftY, -0.75f);
    Input::SetVirtualAxis(GameControl::kJoystickX, -0.25f);
    Input::SetVirtualAxis(GameControl::kJoystickY, 1.0f);
    Frame();
    struct Case {
        int mode;
        Vector2 expected;
    };
    for (const Case& c : {Case{1, {0.5f, -0.75f}}, Case{2, {-0.25f, 1.0f}}, Case{3, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.mode);
        GameControl::controlMode = c.mode;
        EXPECT_NEAR(GameControl::MoveInput().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(GameControl::MoveInput().y, c.expected.y, 1e-4f);
    }
}

// The joystick gives the knob's offset in radii, at most one, follows only the finger that
// pressed it, and reads zero again once let go.
TEST_F(GameControlTest, OnScreenJoystickFeedsItsAxes) {
    GameControl::controlMode = GameControl::kOnScreen;
    OnScreenControls* controls = Controls();
    OnScreenJoystick* stick = controls->joystick;
    const Vector2 centre = Centre(stick);
    const float radius = rect.width * 0.5f;
    ASSERT_GT(radius, 50.0f);
    EXPECT_LT(centre.x, Screen::width * 0.3f);  // bottom left
    EXPECT_LT(centre.y, Screen::height * 0.5f);
    Press(centre + Vector2(radius * 0.5f, 0.0f));
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_NEAR(GameControl::MoveInput().x, 0.5f, 0.02f);
    EXPECT_NEAR(GameControl::MoveInput().y, 0.0f, 0.02f);
    MoveTo(centre + Vector2(0.0f, radius * 3.0f));
    EXPECT_NEAR(GameControl::MoveInput().x, 0.0f, 0.02f);
    EXPECT_NEAR(GameControl::MoveInput().y, 1.0f, 0.02f);
    EXPECT_NEAR(controls->joystick->knob->anchoredPosition.y, radius * stick->knobTravel, 1.0f);
    Release(centre + Vector2(0.0f, radius * 3.0f));
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(GameControl::MoveInput(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(controls->joystick->knob->anchoredPosition, Vector2(0.0f, 0.0f));
}

// The jump button sets the jump (kept until taken) and, while held, the handbrake; the car
// button asks once to get in or out.
TEST_F(GameControlTest, ButtonsSetTheirFlags) {
    GameControl::controlMode = GameControl::kOnScreen;
    OnScreenControls* controls = Controls();
    Press(Centre(controls->jumpButton));
    EXPECT_TRUE(GameControl::jump);
    EXPECT_TRUE(GameControl::HandbrakeHeld());
    Release(Centre(controls->jumpButton));
    EXPECT_FALSE(GameControl::HandbrakeHeld());
    EXPECT_TRUE(GameControl::jump);
    GameControl::jump = false;
    Click(Centre(controls->enterExitButton));
    EXPECT_TRUE(GameControl::TakeEnterExit());
    EXPECT_FALSE(GameControl::TakeEnterExit());
    // With the keys, F asks to get in or out and Space is the handbrake.
    GameControl::controlMode = GameControl::kKeyboard;
    InputFeed::KeyDown(KeyCode::F);
    InputFeed::KeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(GameControl::TakeEnterExit());
    EXPECT_TRUE(GameControl::HandbrakeHeld());
    InputFeed::KeyUp(KeyCode::F);
    InputFeed::KeyUp(KeyCode::Space);
    Frame();
    EXPECT_FALSE(GameControl::TakeEnterExit());
    EXPECT_FALSE(GameControl::HandbrakeHeld());
}

// The controls show only in the on-screen mode, and follow a change of mode.
TEST_F(GameControlTest, ControlsShowOnlyInTheOnScreenMode) {
    OnScreenControls* controls = Controls();
    EXPECT_FALSE(controls->panel->ActiveSelf());
    GameControl::controlMode = GameControl::kOnScreen;
    Frame();
    EXPECT_TRUE(controls->panel->ActiveSelf());
    GameControl::controlMode = GameControl::kKeyboard;
    Frame();
    EXPECT_FALSE(controls->panel->ActiveSelf());
}

}  // namespace
