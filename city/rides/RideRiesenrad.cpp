/*
 * Turns the wheel and counter-turns its gondolas, which are children of it and would otherwise tip
 * over with it.
 */
#include "city/rides/RideRiesenrad.h"

#include <cstdio>

void RideRiesenrad::FindParts() {
    radMain = FindPart("plattform/staender/rad_main");
    if (!radMain) return;
    for (std::size_t k = 0; k < gondeln.size(); ++k) {
        char path[64];
        std::snprintf(path, sizeof path, "plattform/staender/rad_main/rad_arm_%02zu/gondel_color1", k + 1);
        gondeln[k] = FindPart(path);
        // Read before the first Step overwrites the model's angle; a missing gondola gives 0.
        gondelStartZ[k] = rides::EulerOf(gondeln[k]).z;
    }
}

void RideRiesenrad::Step(float dt) {
    wheelAngle = Wrap360(wheelAngle + 25.0 * dt);
    // With a start angle of 10 and the wheel at 90, a gondola gets -80, and the two add up to 10
    // again.
    const auto wheel = static_cast<float>(wheelAngle);
    rides::SetEuler(radMain, 0.0f, 0.0f, wheel);
    for (std::size_t k = 0; k < gondeln.size(); ++k)
        rides::SetEuler(gondeln[k], 0.0f, 0.0f, gondelStartZ[k] - wheel);
}
