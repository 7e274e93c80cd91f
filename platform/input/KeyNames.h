#pragma once
// Key names as scenarios and settings write them ("Space", "A", "F11", "LeftArrow", "Alpha1").
#include <string_view>

#include "platform/input/InputFeed.h"

namespace engine {

// KeyCode::None for a name that is not a key; matching ignores case.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);
// The short form a player reads ("Left Shift", "Up", "LB", "D-pad up"); empty for KeyCode::None.
// Gamepad buttons are named as on the usual pad (JoystickButton0 is "A").
std::string_view KeyLabel(KeyCode key);
bool IsGamepadButton(KeyCode key);
// A key of the keyboard or a mouse button.
bool IsKeyboardOrMouse(KeyCode key);

}  // namespace engine
