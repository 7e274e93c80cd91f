/*
 * Translates key codes to and from text through two tables indexed by the code's number, one with
 * the spelling that scripts and saved bindings use, the other with what a player reads. Going from
 * text to a code is a search of the first table, followed by a few aliases. The tables and the two
 * range tests rest on the order of KeyCode, so a new code needs its string at the same position in
 * both tables.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The size comes from KeyCode::Count: one string too many does not compile, but a missing one
// shifts the names after it and leaves the last empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "BackQuote",
    "Minus",
    "Equals",
    "Comma",
    "Period",
    "Slash",
    "Mouse0",
    "Mouse1",
    "Mouse2",
    "JoystickButton0",
    "JoystickButton1",
    "JoystickButton2",
    "JoystickButton3",
    "JoystickButton4",
    "JoystickButton5",
    "JoystickButton6",
    "JoystickButton7",
    "JoystickButton8",
    "JoystickButton9",
    "JoystickButton10",
    "JoystickButton11",
    "JoystickButton12",
    "JoystickButton13",
};

// What a player reads on the settings page and in the README, in KeyCode order.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kLabels = {
    "", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Enter", "Esc", "Backspace", "Tab", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl",
    "Left Alt", "Right Alt", "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "`", "-", "=", ",", ".", "/",
    "Left click", "Right click", "Middle click",
    "A", "B", "X", "Y", "LB", "RB", "Back", "Start", "L3", "R3",
    "D-pad up", "D-pad down", "D-pad left", "D-pad right",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char may hold for bytes
        // outside ASCII; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Labels are not searched, so "LB" is no key here, and "A" is the keyboard key although
// JoystickButton0 carries the same label.
KeyCode KeyFromName(std::string_view name) {
    // Index 0 is skipped, as "None" gives KeyCode::None at the end anyway.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (SameIgnoringCase(kNames[i], name)) {
            return static_cast<KeyCode>(i);
        }
    }
    // A few spellings people write.
    if (SameIgnoringCase(name, "Enter")) {
        return KeyCode::Return;
    }
    if (SameIgnoringCase(name, "Esc")) {
        return KeyCode::Escape;
    }
    if (SameIgnoringCase(name, "Up")) {
        return KeyCode::UpArrow;
    }
    if (SameIgnoringCase(name, "Down")) {
        return KeyCode::DownArrow;
    }
    if (SameIgnoringCase(name, "Left")) {
        return KeyCode::LeftArrow;
    }
    if (SameIgnoringCase(name, "Right")) {
        return KeyCode::RightArrow;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Relies on Alpha0 to Alpha9 being consecutive: "7" gives Alpha0 + 7, which is Alpha7.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // A value outside the enum, Count included, reads as "None".
    return i < kNames.size() ? kNames[i] : std::string_view("None");
}

std::string_view KeyLabel(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kLabels.size() ? kLabels[i] : std::string_view();
}

bool IsGamepadButton(KeyCode key) {
    // Relies on the gamepad buttons standing together in the enum.
    return key >= KeyCode::JoystickButton0 && key <= KeyCode::JoystickButton13;
}

bool IsKeyboardOrMouse(KeyCode key) {
    // Holds while mouse buttons stand before JoystickButton0 and everything after it belongs to
    // the gamepad.
    return key > KeyCode::None && key < KeyCode::JoystickButton0;
}

}  // namespace engine
