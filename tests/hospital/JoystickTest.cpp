#include <gtest/gtest.h>

#include "tests/hospital/HudFixture.h"

using namespace hudtest;

namespace {

class JoystickTest : public HudFixture {
protected:
    FloatingJoystick* joystick = nullptr;
    ui::RectTransform* background = nullptr;
    ui::RectTransform* handle = nullptr;

    void SetUp() override {
        HudFixture::SetUp();
        joystick = MakeJoystick(canvasObject);
        joystick->handleRange = -1.5f;  // kept non-negative
        joystick->Initialise();
        background = ui::RectOf(joystick->backgroundImage->gameObject());
        handle = ui::RectOf(joystick->handleImage->gameObject());
        Frame();
    }
    void ExpectInput(Vector2 expected) {
        EXPECT_NEAR(joystick->Input().x, expected.x, 1e-3f);
        EXPECT_NEAR(joystick->Input().y, expected.y, 1e-3f);
        EXPECT_EQ(joystick->Input().z, 0.0f);
        EXPECT_NEAR(joystick->FormatInput().x, expected.x, 1e-3f);
        EXPECT_EQ(joystick->FormatInput().y, 0.0f);
        EXPECT_NEAR(joystick->FormatInput().z, expected.y, 1e-3f);
    }
    void ExpectIdle() {
        EXPECT_FALSE(joystick->IsJoysticActive());
        ExpectInput({0, 0});
        EXPECT_EQ(background->anchoredPosition, Vector2(150, 150));
        EXPECT_EQ(handle->anchoredPosition, Vector2(0, 0));
        EXPECT_EQ(joystick->backgroundImage->color, Color(0, 0, 1, 0.5f));
        EXPECT_EQ(joystick->handleImage->color, Color(0, 1, 1, 0.5f));
    }
};

}  // namespace

// Set-up centres the handle, keeps the range non-negative and starts idle.
TEST_F(JoystickTest, InitialiseStartsIdleWithTheHandleCentred) {
    EXPECT_EQ(joystick->HandleRange(), 1.5f);
    EXPECT_EQ(handle->anchorMin, Vector2(0.5f, 0.5f));
    EXPECT_EQ(handle->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(background->pivot, Vector2(0.5f, 0.5f));
    EXPECT_TRUE(joystick->CanDrag());
    ExpectIdle();
    EXPECT_FALSE(Logged("The Joystick is not placed inside a canvas"));
}

// A touch anywhere moves the background under the finger with zero input; a drag to twice the
// radius gives length 1 with the handle at handleRange radii; the release goes back to rest.
TEST_F(JoystickTest, TouchDragAndReleaseAnywhereInTheArea) {
    Press({500, 120});
    EXPECT_TRUE(joystick->IsJoysticActive());
    EXPECT_EQ(touchDowns, 1);
    EXPECT_NEAR(ScreenOf(background).x, 500.0f, 1e-3f);
    EXPECT_NEAR(ScreenOf(background).y, 120.0f, 1e-3f);
    ExpectInput({0, 0});
    EXPECT_EQ(joystick->backgroundImage->color, Color(1, 0, 0, 1));
    EXPECT_EQ(joystick->handleImage->color, Color(1, 1, 0, 1));

    const struct {
        Vector2 to;
        Vector2 input;
        Vector2 handle;  // 100 radius x 1.5 range
    } drags[] = {
        {{550, 120}, {0.5f, 0}, {75, 0}},
        {{700, 120}, {1, 0}, {150, 0}},  // twice the radius: clamped to 1
        {{500, 20}, {0, -1}, {0, -150}},
        {{560, 200}, {0.6f, 0.8f}, {90, 120}},  // length exactly 1 stays
        {{800, 520}, {0.6f, 0.8f}, {90, 120}},  // far out along the same line
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.to.x);
        MoveTo(d.to);
        ExpectInput(d.input);
        EXPECT_NEAR(handle->anchoredPosition.x, d.handle.x, 1e-2f);
        EXPECT_NEAR(handle->anchoredPosition.y, d.handle.y, 1e-2f);
    }
    Release({800, 520});
    ExpectIdle();
    EXPECT_EQ(touchDowns, 1);
}

// At or below the dead zone the input is zero and the handle centred.
TEST_F(JoystickTest, DeadZoneZeroesSmallInputs) {
    joystick->deadZone = -0.3f;
    joystick->Initialise();
    const struct {
        float dx;  // pixels right of the touch; radius 100
        float input;
    } cases[] = {{20, 0}, {30, 0}, {31, 0.31f}, {80, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        Press({400, 150});
        MoveTo({400 + c.dx, 150});
        EXPECT_NEAR(joystick->Input().x, c.input, 1e-3f);
        EXPECT_NEAR(handle->anchoredPosition.x, c.input * 150.0f, 1e-2f);
        Release({400 + c.dx, 150});
    }
}

// After HideAndResetInput during a touch, its drags and its release change nothing; the next
// touch works. MakeTransparent holds until a reset or a touch.
TEST_F(JoystickTest, HideAndResetInputIgnoresTheRestOfTheTouch) {
    Press({400, 150});
    MoveTo({450, 150});
    joystick->HideAndResetInput();
    joystick->MakeTransparent();
    EXPECT_EQ(joystick->backgroundImage->color, Color(0, 0, 0, 0));
    MoveTo({480, 150});
    EXPECT_FALSE(joystick->IsJoysticActive());
    ExpectInput({0, 0});
    EXPECT_EQ(handle->anchoredPosition, Vector2(0, 0));
    Release({480, 150});
    EXPECT_EQ(joystick->backgroundImage->color, Color(0, 0, 0, 0));  // the ignored release restores nothing
    Press({300, 100});
    EXPECT_EQ(joystick->backgroundImage->color, Color(1, 0, 0, 1));
    MoveTo({350, 100});
    ExpectInput({0.5f, 0});
    Release({350, 100});
    ExpectIdle();
    EXPECT_EQ(touchDowns, 2);
}

// The hint pointer and its animator vanish at the first touch and stay gone.
TEST_F(JoystickTest, HintVanishesAtTheFirstTouchForGood) {
    Ref<GameObject> pointer = hint;
    Ref<Animator> hintAnimator = animator;
    Press({400, 150});
    Release({400, 150});
    EXPECT_TRUE(joystick->IsTutorialDisplayed());
    EXPECT_FALSE(pointer);
    EXPECT_FALSE(hintAnimator);
    joystick->DisableJoystick();
    joystick->EnableJoystick();
    Press({400, 150});
    Release({400, 150});
    EXPECT_FALSE(pointer);
    EXPECT_EQ(touchDowns, 2);
}

// Disabling resets and switches the object off (touches then do nothing); enabling resets and
// switches it on.
TEST_F(JoystickTest, DisableAndEnableResetAndSwitchTheObject) {
    Press({400, 150});
    MoveTo({450, 150});
    joystick->DisableJoystick();
    EXPECT_FALSE(joystick->gameObject()->ActiveSelf());
    ExpectInput({0, 0});
    EXPECT_EQ(background->anchoredPosition, Vector2(150, 150));
    Release({450, 150});
    Press({400, 150});
    EXPECT_EQ(touchDowns, 1);
    Release({400, 150});
    joystick->EnableJoystick();
    EXPECT_TRUE(joystick->gameObject()->ActiveSelf());
    Frame();
    Press({400, 150});
    EXPECT_EQ(touchDowns, 2);
    Release({400, 150});
}

// Keys and a gamepad stick give the input a drag to the same point of the stick gives, through the
// same touch-down (raised event, active tint), and their release resets like a touch-up.
TEST_F(JoystickTest, KeysAndGamepadDriveTheSameWayAsATouch) {
    const float d = 0.70710678f;
    const struct {
        const char* name;
        std::vector<KeyCode> keys;
        float padX, padY;
        Vector2 input;
    } cases[] = {
        {"D", {KeyCode::D}, 0, 0, {1, 0}},
        {"left arrow", {KeyCode::LeftArrow}, 0, 0, {-1, 0}},
        {"W and D", {KeyCode::W, KeyCode::D}, 0, 0, {d, d}},  // clamped to the unit circle
        {"S", {KeyCode::S}, 0, 0, {0, -1}},
        {"stick half right", {}, 0.5f, 0, {0.5f, 0}},
        {"stick up-left", {}, -0.6f, 0.8f, {-0.6f, 0.8f}},
    };
    InputFeed::GamepadConnected(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = touchDowns;
        for (KeyCode k : c.keys) InputFeed::KeyDown(k);
        InputFeed::Gamepad(GamepadAxis::LeftX, c.padX);
        InputFeed::Gamepad(GamepadAxis::LeftY, c.padY);
        Frame();
        EXPECT_TRUE(joystick->IsJoysticActive());
        EXPECT_EQ(touchDowns, before + 1);
        ExpectInput(c.input);
        EXPECT_EQ(background->anchoredPosition, Vector2(150, 150));  // the stick stays where it rests
        const Vector2 keyHandle = handle->anchoredPosition;
        Frames(3);  // held: still one touch-down
        EXPECT_EQ(touchDowns, before + 1);
        for (KeyCode k : c.keys) InputFeed::KeyUp(k);
        InputFeed::Gamepad(GamepadAxis::LeftX, 0);
        InputFeed::Gamepad(GamepadAxis::LeftY, 0);
        Frame();
        ExpectIdle();

        // The same point reached with the mouse.
        Press({400, 150});
        MoveTo({400 + c.input.x * 100.0f, 150 + c.input.y * 100.0f});
        ExpectInput(c.input);
        EXPECT_NEAR(handle->anchoredPosition.x, keyHandle.x, 1e-2f);
        EXPECT_NEAR(handle->anchoredPosition.y, keyHandle.y, 1e-2f);
        Release({400, 150});
    }
}

// HideAndResetInput while a key is held ignores the rest of that press; pressing again works.
TEST_F(JoystickTest, HideAndResetInputDuringAKeyPress) {
    InputFeed::KeyDown(KeyCode::D);
    Frame();
    joystick->HideAndResetInput();
    Frames(2);
    EXPECT_FALSE(joystick->IsJoysticActive());
    ExpectInput({0, 0});
    InputFeed::KeyUp(KeyCode::D);
    Frame();
    InputFeed::KeyDown(KeyCode::A);
    Frame();
    ExpectInput({-1, 0});
    EXPECT_EQ(touchDowns, 2);
    InputFeed::KeyUp(KeyCode::A);
    Frame();
    ExpectIdle();
}

// Without a main canvas the error is logged and set-up goes on.
TEST_F(JoystickTest, WithoutAMainCanvasTheErrorIsLogged) {
    controller->canvas = nullptr;
    joystick->Initialise();
    Log::DispatchQueued();
    EXPECT_TRUE(Logged("The Joystick is not placed inside a canvas"));
    EXPECT_EQ(handle->anchoredPosition, Vector2(0, 0));
    EXPECT_FALSE(joystick->IsJoysticActive());
}

// A second finger while one drives the stick is ignored: no jump, no input, and its release does
// not end the first finger's touch.
TEST_F(JoystickTest, SecondFingerIsIgnoredWhileOneDrives) {
    auto touch = [&](int id, TouchPhase phase, Vector2 s) {
        InputFeed::Touch(id, phase, s.x, WinY(s.y));
        Frame();
    };
    touch(1, TouchPhase::Began, {400, 150});
    touch(1, TouchPhase::Moved, {450, 150});
    ExpectInput({0.5f, 0});
    touch(2, TouchPhase::Began, {650, 100});
    EXPECT_EQ(touchDowns, 1);
    EXPECT_NEAR(ScreenOf(background).x, 400.0f, 1e-3f);
    touch(2, TouchPhase::Moved, {700, 100});
    ExpectInput({0.5f, 0});
    touch(2, TouchPhase::Ended, {700, 100});
    EXPECT_TRUE(joystick->IsJoysticActive());
    touch(1, TouchPhase::Moved, {400, 250});
    ExpectInput({0, 1});
    touch(1, TouchPhase::Ended, {400, 250});
    ExpectIdle();
}
