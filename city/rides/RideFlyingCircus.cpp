/*
 * Chains three rotations, each local to the part above it, so the motions add up. A missing link
 * leaves the parts below it empty and unmoved.
 */
#include "city/rides/RideFlyingCircus.h"

void RideFlyingCircus::FindParts() {
    arm1 = FindPart("plattform/staender/arm1");
    if (arm1) arm2 = FindPart("plattform/staender/arm1/arm2");
    if (arm2) gondel = FindPart("plattform/staender/arm1/arm2/gondel");
}

void RideFlyingCircus::Step(float dt) {
    arm1Angle = Wrap360(arm1Angle + 40.0 * dt);
    rides::SetEuler(arm1, 0.0f, 0.0f, static_cast<float>(arm1Angle));
    // Seen from the stand, the second arm turns at 40 - 80 = -40 degrees a second.
    arm2Angle = Wrap360(arm2Angle - 80.0 * dt);
    rides::SetEuler(arm2, 0.0f, 0.0f, static_cast<float>(arm2Angle));
    gondelAngle = Wrap360(gondelAngle + 110.0 * dt);
    rides::SetEuler(gondel, 0.0f, static_cast<float>(gondelAngle), 0.0f);
}
