#pragma once
// SDL key codes and game controller buttons in the game's key names.
#include <SDL.h>

#include "platform/input/InputFeed.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key);
KeyCode KeyFromControllerButton(Uint8 button);

}  // namespace engine
