/*
 * Feeds key, mouse, touch and gamepad events in as a window system would, and checks what game
 * code reads back. Each step follows the same order: give events to InputFeed, run a world frame,
 * then read Input, whose answers hold for that frame. Held keys, touches and axis values carry
 * over between frames, so the later expectations in a test depend on its earlier steps. The key
 * name lookup is checked separately and needs no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    // The height matters to the touch and mouse tests: the feed counts y from the top and Input
    // from the bottom, so a fed y of 100 reads as 600 - 100 = 500.
    void SetUp() override {
        Screen::width = 800;
        Screen::height = 600;
    }
    // The step is fixed because the smoothed axis values depend on it: at 3 units a second a held
    // key moves its axis by 3 / 60 = 0.05 a frame.
    void Frame() { world.Frame(1.0f / 60.0f); }
    World world;
};

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    InputFeed::KeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Jump"));
    InputFeed::KeyDown(KeyCode::Space);  // key repeat from the window system changes nothing
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    InputFeed::KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // A press and release between two frames is still seen as a press.
    InputFeed::KeyDown(KeyCode::C);
    InputFeed::KeyUp(KeyCode::C);
    Frame();
    // Both edges show in the same frame while the key already reads as not held, so code that
    // polls only GetKey misses such a short press.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
}

TEST_F(InputTest, KeyboardAxesAreSmoothedAndSnapOnReversalWhileRawAxesAreNot) {
    InputFeed::KeyDown(KeyCode::D);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);  // 3 units a second for 1/6 s
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Twenty more frames would add 1.0 to the 0.5 reached so far, so this also shows that the axis
    // stops at 1.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    InputFeed::KeyUp(KeyCode::D);
    // The arrow drives the same axis as D. Both events fall in one frame, so the axis is still at
    // +1 when the direction turns and has no time to decay first.
    InputFeed::KeyDown(KeyCode::LeftArrow);
    Frame();
    // Reversal starts from 0, not from +1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
    InputFeed::KeyUp(KeyCode::LeftArrow);
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    // Exactly 0: the return to rest must land on it and not swing about it.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    InputFeed::KeyDown(KeyCode::W);
    InputFeed::KeyDown(KeyCode::S);  // both: they cancel
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputTest, GamepadStickFeedsTheSameAxesWithADeadZone) {
    struct Case {
        float x, y;  // as the feed gives them: y up positive
        float horizontal, vertical;
    };
    const Case cases[] = {
        {0.0f, 0.8f, 0.0f, 0.8f},  // pushed away
        {0.6f, -0.3f, 0.6f, -0.3f},
        {0.05f, -0.09f, 0.0f, 0.0f},  // inside the dead zone
        {1.5f, 0.0f, 1.0f, 0.0f},     // clamped
    };
    InputFeed::GamepadConnected(true);
    for (const auto& c : cases) {
        InputFeed::Gamepad(GamepadAxis::LeftX, c.x);
        InputFeed::Gamepad(GamepadAxis::LeftY, c.y);
        Frame();
        // A stick is not ramped as keys are, so its full value is there after a single frame,
        // smoothed or raw. Outside the dead zone the value is passed on unscaled: 0.8 stays 0.8.
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    }
    // Whichever device pushes harder wins.
    InputFeed::Gamepad(GamepadAxis::LeftX, -0.3f);
    InputFeed::KeyDown(KeyCode::D);
    Frame();
    // Strength is compared without the sign, and separately for the two readings: raw, the key's 1
    // beats 0.3; smoothed, the stick's 0.3 beats the key's 0.05.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);  // the keys have only reached 0.05
    // The stick was left at -0.3 and no centring event follows, so disconnecting must itself drop
    // that value for the axis to reach 0.
    InputFeed::GamepadConnected(false);
    InputFeed::KeyUp(KeyCode::D);
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TheMouseIsOneTouchInScreenSpaceWithPhases) {
    InputFeed::MouseMove(100, 100);
    InputFeed::MouseButton(0, true, 100, 100);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 500));  // origin bottom left
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 500, 0));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // appearing is not moving
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::MouseMove(130, 90);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 100) to (130, 90) is 30 to the right and, with y flipped, 10 up. The mouse axes
    // below give a tenth of that.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);
    InputFeed::MouseButton(0, false, 130, 90);
    Frame();
    // A released touch stays listed for one more frame, so that its Ended phase can be read, and
    // is gone in the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::touchSupported());  // a mouse is not a touch screen

    // Two wheel steps read as 0.2, and for one frame only.
    InputFeed::MouseWheel(2);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, FingersGetSmallIdsAndATapWithinOneFrameShowsBothPhases) {
    InputFeed::Touch(9001, TouchPhase::Began, 10, 10);
    InputFeed::Touch(42, TouchPhase::Began, 20, 20);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::touchSupported());
    InputFeed::Touch(9001, TouchPhase::Ended, 10, 10);
    // The first frame shows the finger as Ended and the second drops it. The remaining finger
    // moves to index 0 but keeps its id 1, so a finger must be followed by fingerId, not by index.
    Frame();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    InputFeed::Touch(7, TouchPhase::Began, 30, 30);
    InputFeed::Touch(7, TouchPhase::Ended, 30, 30);
    // Both events arrive before one frame but are spread over two: Began now, Ended in the next,
    // and the touch is gone in the third.
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is reused
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Motion of a finger that never went down is ignored.
    InputFeed::Touch(555, TouchPhase::Moved, 1, 1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, UnknownAxesLogOnceAndReadZeroAndVirtualAxesServeOnScreenControls) {
    std::vector<std::string> errors;
    // The listener holds a reference to the local list, so it is registered under an owner and
    // removed before the test returns.
    Log::MessageReceived().Add(
        [&](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) {
                errors.push_back(text);
            }
        },
        this);
    EXPECT_EQ(Input::GetAxis("HorizontalJoystick"), 0.0f);
    EXPECT_EQ(Input::GetAxis("HorizontalJoystick"), 0.0f);
    EXPECT_EQ(errors.size(), 1u);
    // Setting a value makes the name known: the read that gave 0 above now returns it.
    Input::SetVirtualAxis("HorizontalJoystick", 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalJoystick"), 0.4f);
    Log::MessageReceived().RemoveOwner(this);
    InputFeed::Acceleration(0.1f, -0.2f, -0.9f);
    EXPECT_EQ(Input::acceleration(), Vector3(0.1f, -0.2f, -0.9f));
}

TEST_F(InputTest, PausingLetsGoOfKeysFingersAndSticks) {
    InputFeed::KeyDown(KeyCode::W);
    InputFeed::Touch(1, TouchPhase::Began, 50, 50);
    InputFeed::GamepadConnected(true);
    InputFeed::Gamepad(GamepadAxis::LeftX, 1);
    Frame();
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    world.SetApplicationPause(true);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled, not Ended, lets game code tell an interrupted touch from a finished one. The stick
    // also reads 0 below, although the feed never centred it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    world.SetApplicationPause(false);
    InputFeed::KeyUp(KeyCode::W);  // the late release changes nothing
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyNamesTest, NamesRoundTripAndCommonSpellingsWork) {
    // Walks the values from 1 up to Count, so a new key whose name does not lead back to it fails
    // here.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k))
            << KeyName(static_cast<KeyCode>(k));
    }
    EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("Enter"), KeyCode::Return);
    EXPECT_EQ(KeyFromName("1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyFromName("f11"), KeyCode::F11);
    // An unknown name gives None, so callers can test for it.
    EXPECT_EQ(KeyFromName("Hyper"), KeyCode::None);
}

}  // namespace
