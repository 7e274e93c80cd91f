#include "city/rides/RideFlyaway.h"

#include <cstdio>

void RideFlyaway::FindParts() {
    arm = FindPart("plattform/arm");
    if (arm) teller = FindPart("plattform/arm/teller");
    if (!teller) return;
    for (std::size_t k = 0; k < gondeln.size(); ++k) {
        char path[64];
        std::snprintf(path, sizeof path, "plattform/arm/teller/teller_arm_%02zu/gondel", k + 1);
        gondeln[k] = FindPart(path);
    }
}

void RideFlyaway::Step(float dt) {
    // Down ends a little above 0: the tilt is a sum of frames and seldom lands on 0 exactly.
    cycle.Step(dt, tilt, 0.01, 75.0, 6.0, 5.0f);
    const auto t = static_cast<float>(tilt);
    rides::SetEuler(arm, t, 0.0f, 0.0f);
    plateAngle = Wrap360(plateAngle + 100.0 * dt);
    rides::SetEuler(teller, 0.0f, static_cast<float>(plateAngle), 0.0f);
    for (const rides::Part& g : gondeln) rides::SetEuler(g, -t, 10.0f, 0.0f);
}
