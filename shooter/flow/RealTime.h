#pragma once
// A frame's time as a real-time pace sees it in slow motion: the scaled frame time divided by the
// time scale, so a side step or a lean set in real seconds keeps its pace at 0.3 or 0.05. While
// the game is frozen (time scale 0, an ad on screen) nothing moves, where the plain division
// would give NaN and send whatever used it off to nowhere.
#include "platform/time/Time.h"

inline float RealFrameTime() {
    return engine::Time::timeScale > 0.0f ? engine::Time::deltaTime / engine::Time::timeScale : 0.0f;
}
