#include "platform/kits/vehicles/GameControl.h"

#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"

namespace engine {

Vector2 GameControl::MoveInput() {
    switch (controlMode) {
        case kKeyboard:
            return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
        case kOnScreen:
            return {Input::GetAxis(kJoystickX), Input::GetAxis(kJoystickY)};
        default:
            return {0.0f, 0.0f};
    }
}

bool GameControl::HandbrakeHeld() {
    if (controlMode == kOnScreen) return jumpHeld;
    return controlMode == kKeyboard && Input::GetButton("Jump");
}

bool GameControl::TakeEnterExit() {
    if (!InputBindings::Find(kEnterExit)) DefineActions();  // read before any GameControl woke
    const bool asked = enterExit || InputBindings::Down(kEnterExit);
    enterExit = false;
    return asked;
}

void GameControl::Reset() {
    controlMode = kKeyboard;
    driving = false;
    jump = false;
    jumpHeld = false;
    enterExit = false;
}

void GameControl::DefineActions() {
    InputAction a;
    a.name = kEnterExit;
    a.label = "Get in or out of a car";
    a.group = "On foot and driving";  // the group of "Jump", which is the handbrake as well
    a.keys = {KeyCode::F, KeyCode::None};
    a.button = KeyCode::JoystickButton3;
    InputBindings::Define(a);
}

void GameControl::Awake() {
    DefineActions();
    if (startMode != 0) controlMode = startMode;
    // Known axes from the start, so reading them before the joystick appears is no error.
    Input::SetVirtualAxis(kJoystickX, 0.0f);
    Input::SetVirtualAxis(kJoystickY, 0.0f);
}

}  // namespace engine
