/*
 * Turns a single part about y from an angle wrapped on each step.
 */
#include "city/rides/RideDampfkarussell.h"

void RideDampfkarussell::Step(float dt) {
    angle = Wrap360(angle + 30.0 * dt);
    rides::SetEuler(drehteller, 0.0f, static_cast<float>(angle), 0.0f);
}
