/*
 * Feeds a wrapped phase through a sine, so a full swing lasts about 6.3 s.
 */
#include "city/rides/RideSchiffschaukel.h"

#include <cmath>

void RideSchiffschaukel::Step(float dt) {
    phase = WrapTwoPi(phase + 1.0 * dt);
    rides::SetEuler(gondelArm, 0.0f, 0.0f, static_cast<float>(std::sin(phase) * 80.0));
}
