#pragma once
// Key names as scenarios and settings write them ("Space", "A", "F11", "LeftArrow", "Alpha1").
#include <string_view>

#include "platform/input/InputFeed.h"

namespace engine {

// KeyCode::None for a name that is not a key; matching ignores case.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

}  // namespace engine
