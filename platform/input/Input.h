#pragma once
// The game-facing input: touches (the mouse counts as one), named axes, keys, buttons, the
// mouse, a gamepad folded into the same axes, and stand-ins for the motion sensors. States
// advance once a frame (InputSystem); reads during a frame all see the same snapshot.
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/InputFeed.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};  // screen pixels, origin bottom left
    Vector2 rawPosition{0, 0};
    Vector2 deltaPosition{0, 0};  // since the previous frame
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Stand-in for the device's gyroscope: an attitude that the feed (or a test) may set.
struct Gyroscope {
    bool enabled = false;
    Quaternion attitude{1, 0, 0, 0};
    Vector3 rotationRate{0, 0, 0};
    Vector3 gravity{0, -1, 0};
    Vector3 userAcceleration{0, 0, 0};
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // an empty Began touch, with an error logged, when out of range
    static bool touchSupported();      // a touch screen has reported a touch
    static bool mousePresent();

    static Vector3 mousePosition();  // screen pixels, origin bottom left
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // "Horizontal", "Vertical" (smoothed keys of the four movement actions, gamepad left stick), "Mouse X", "Mouse Y",
    // "Mouse ScrollWheel", and any axis set with SetVirtualAxis. Unknown names log once and read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Axes served by on-screen controls (an on-screen joystick); cleared by ResetInputAxes.
    static void SetVirtualAxis(std::string_view name, float value);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // An action of the binding table (InputBindings): by default "Jump" (Space, gamepad A), "Fire1"
    // (left Control, left mouse), "Submit" (Return, gamepad A), "Cancel" (Escape, gamepad B), and the
    // actions the kits and the game define.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static Vector3 acceleration();
    static Gyroscope& gyro();
    static const std::string& inputString();  // text typed this frame
    static bool gamepadConnected();
    // One gamepad axis past its dead zone (sticks -1..1 with +y pushed away, triggers 0..1);
    // 0 with no gamepad. The left stick also feeds "Horizontal" and "Vertical".
    static float GetGamepadAxis(GamepadAxis axis);

    static void ResetInputAxes();
    // Forgets every device state and pending event (a fresh world does this).
    static void Reset();
};

}  // namespace engine
