#pragma once
// What the backend (or a scenario script) tells the input system. Coordinates are window
// pixels with the origin at the top left, as the window system reports them; the input
// system turns them into the game's screen space (origin bottom left).
#include <cstdint>

namespace engine {

enum class KeyCode : std::uint16_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackQuote, Minus, Equals, Comma, Period, Slash,
    Mouse0, Mouse1, Mouse2,
    JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3,  // A, B, X, Y
    JoystickButton4, JoystickButton5, JoystickButton6, JoystickButton7,  // shoulders, back, start
    JoystickButton8, JoystickButton9,                                    // stick presses, left and right
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13,  // d-pad up, down, left, right
    Count
};

enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class TouchPhase : std::uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

class InputFeed {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void MouseMove(float x, float y);
    static void MouseButton(int button, bool down, float x, float y);  // 0 left, 1 right, 2 middle
    static void MouseWheel(float delta);
    // A touch screen's finger; id is stable while the finger is down.
    static void Touch(int id, TouchPhase phase, float x, float y);
    static void Gamepad(GamepadAxis axis, float value);  // -1..1 with +y up (pushed away), triggers 0..1
    static void GamepadConnected(bool connected);
    static void Text(const char* utf8);
    // The device's motion sensors, where it has them.
    static void Acceleration(float x, float y, float z);
};

}  // namespace engine
