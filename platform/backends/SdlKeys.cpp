/*
 * Translates SDL's keyboard keys and controller buttons into KeyCode values through two stateless
 * lookups. Whatever has no counterpart becomes KeyCode::None, which SdlBackend::PumpEvents drops
 * before it reaches the input feed.
 */
#include "platform/backends/SdlKeys.h"

namespace engine {

// Letters, digits and F1 to F12 are consecutive in SDL, so an offset replaces a table: SDLK_c is
// SDLK_a + 2 and gives KeyCode::A + 2. This holds only while KeyCode keeps the same three runs
// unbroken and in order.
KeyCode KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    // Both Enter keys give Return, so the game cannot tell them apart.
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    default: return KeyCode::None;
    }
}

// Controller buttons share the KeyCode space with the keyboard, so PumpEvents sends both through
// the same KeyDown and KeyUp calls. The numbers are this mapping's own order, not SDL's button
// values.
KeyCode KeyFromControllerButton(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::JoystickButton0;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::JoystickButton1;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::JoystickButton2;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::JoystickButton3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::JoystickButton4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::JoystickButton5;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::JoystickButton6;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::JoystickButton7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::JoystickButton8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::JoystickButton9;
    // The d-pad arrives as four separate buttons, 10 to 13, and not as an axis.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::JoystickButton10;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::JoystickButton11;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::JoystickButton12;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::JoystickButton13;
    default: return KeyCode::None;
    }
}

}  // namespace engine
