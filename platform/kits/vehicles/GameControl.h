#pragma once
// The player's walking and driving input, whichever device gives it: the keyboard and gamepad axes
// ("Horizontal", "Vertical"; controlMode 1) or the on-screen joystick ("HorizontalJoystick",
// "VerticalJoystick"; controlMode 2) with its buttons. Static, as the rest of the game reads it
// from anywhere; one component in a scene may set the mode the scene starts in.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class GameControl : public Component {
public:
    static constexpr int kKeyboard = 1;
    static constexpr int kOnScreen = 2;
    static constexpr const char* kJoystickX = "HorizontalJoystick";
    static constexpr const char* kJoystickY = "VerticalJoystick";

    static inline int controlMode = kKeyboard;
    static inline bool driving = false;  // the player sits in a vehicle
    // Set by the on-screen jump button when pressed; whoever takes the jump clears it.
    static inline bool jump = false;
    static inline bool jumpHeld = false;  // the on-screen jump button is down
    // Set by the on-screen enter/exit button when pressed; cleared by TakeEnterExit.
    static inline bool enterExit = false;

    // x to the right, y forward, each in -1..1, from the current mode's axes; (0, 0) in any other mode.
    static Vector2 MoveInput();
    // The handbrake: Space or the gamepad's A with the keys, the held jump button on screen.
    static bool HandbrakeHeld();
    // Whether the player asked to get in or out this frame ("EnterExit": F, the gamepad's Y; the
    // on-screen button); the request is used up by reading it.
    static bool TakeEnterExit();
    // Every static back to its start value (a new game, a test).
    static void Reset();

    int startMode = 0;  // editor: the mode the scene starts in; 0 keeps the current one

    // "EnterExit" in the binding table: F and the gamepad's Y.
    static constexpr const char* kEnterExit = "EnterExit";
    static void DefineActions();

    void Awake() override;
};

}  // namespace engine
