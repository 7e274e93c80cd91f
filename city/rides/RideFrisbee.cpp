/*
 * Combines a sine swing with a steady spin; the gondola is a child of the arm, so it inherits the
 * swing.
 */
#include "city/rides/RideFrisbee.h"

#include <cmath>

void RideFrisbee::FindParts() {
    arm = FindPart("plattform/staender/arm");
    if (arm) gondel = FindPart("plattform/staender/arm/gondel");
}

void RideFrisbee::Step(float dt) {
    // At one radian a second a full swing lasts 2 pi, about 6.3 s.
    phase = WrapTwoPi(phase + 1.0 * dt);
    rides::SetEuler(arm, static_cast<float>(std::sin(phase) * 90.0), 90.0f, 0.0f);
    gondelAngle = Wrap360(gondelAngle + 80.0 * dt);
    rides::SetEuler(gondel, 0.0f, static_cast<float>(gondelAngle), 0.0f);
}
