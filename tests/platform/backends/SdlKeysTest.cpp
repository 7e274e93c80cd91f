// The pad's buttons as SDL reports them, each its own key with the name the controls page shows,
// and every key's saved name reading back as the same key.
#include "platform/backends/SdlKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/input/KeyNames.h"

namespace {

using namespace engine;

TEST(SdlKeysTest, EveryPadButtonIsAKeyOfItsOwnWithThePadsName) {
    struct Case {
        Uint8 button;
        KeyCode key;
        const char* label;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0, "A"},
        {SDL_CONTROLLER_BUTTON_B, KeyCode::JoystickButton1, "B"},
        {SDL_CONTROLLER_BUTTON_X, KeyCode::JoystickButton2, "X"},
        {SDL_CONTROLLER_BUTTON_Y, KeyCode::JoystickButton3, "Y"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::JoystickButton4, "LB"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::JoystickButton5, "RB"},
        {SDL_CONTROLLER_BUTTON_BACK, KeyCode::JoystickButton6, "Back"},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::JoystickButton7, "Start"},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::JoystickButton8, "L3"},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, KeyCode::JoystickButton9, "R3"},
        // The d-pad is no longer the arrow keys: it can be bound apart from them.
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::JoystickButton10, "D-pad up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::JoystickButton11, "D-pad down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::JoystickButton12, "D-pad left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::JoystickButton13, "D-pad right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(KeyFromControllerButton(c.button), c.key);
        EXPECT_EQ(KeyLabel(c.key), c.label);
        EXPECT_TRUE(IsGamepadButton(c.key));
        EXPECT_FALSE(IsKeyboardOrMouse(c.key));
    }
    EXPECT_EQ(KeyFromControllerButton(SDL_CONTROLLER_BUTTON_GUIDE), KeyCode::None);  // the system's own
}

TEST(SdlKeysTest, EveryKeyHasALabelAndASavedNameThatReadsBack) {
    std::set<std::string> padLabels, keyLabels;
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        SCOPED_TRACE(std::string(KeyName(key)));
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
        EXPECT_FALSE(KeyLabel(key).empty());
        EXPECT_NE(IsGamepadButton(key), IsKeyboardOrMouse(key));
        // Two keys of one kind never look alike on the page.
        auto& labels = IsGamepadButton(key) ? padLabels : keyLabels;
        EXPECT_TRUE(labels.emplace(KeyLabel(key)).second) << KeyLabel(key);
    }
    EXPECT_TRUE(KeyLabel(KeyCode::None).empty());
    EXPECT_EQ(KeyFromSdl(SDLK_LSHIFT), KeyCode::LeftShift);
}

}  // namespace
