/*
 * Turns one part about y, wrapping the angle before it is narrowed to float.
 */
#include "city/rides/RideAutoscooter.h"

void RideAutoscooter::Step(float dt) {
    angle = Wrap360(angle + 25.0 * dt);
    rides::SetEuler(wagenCenter, 0.0f, static_cast<float>(angle), 0.0f);
}
