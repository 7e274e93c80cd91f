#pragma once
// A callback with no arguments and no result: the hospital's completion hook.
#include "platform/core/Event.h"

namespace Tarvel {

using SimpleCallback = engine::SimpleCallback;

}  // namespace Tarvel
