#include "platform/kits/vehicles/GameControl.h"

#include "platform/input/Input.h"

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
    const bool asked = enterExit || Input::GetKeyDown(KeyCode::F) || Input::GetKeyDown(KeyCode::JoystickButton3);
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

void GameControl::Awake() {
    if (startMode != 0) controlMode = startMode;
    // Known axes from the start, so reading them before the joystick appears is no error.
    Input::SetVirtualAxis(kJoystickX, 0.0f);
    Input::SetVirtualAxis(kJoystickY, 0.0f);
}

}  // namespace engine
