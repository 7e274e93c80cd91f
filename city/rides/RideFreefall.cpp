/*
 * Maps a wrapped sine phase to a height from -0.1 to 28.1, starting at 14.
 */
#include "city/rides/RideFreefall.h"

#include <cmath>

void RideFreefall::Step(float dt) {
    phase = WrapTwoPi(phase + 1.0 * dt);
    rides::SetPosition(gondel, 0.0f, static_cast<float>(std::sin(phase) * 14.1 + 14.0), 0.0f);
}
