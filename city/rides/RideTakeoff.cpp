/*
 * Tilts the arm through the shared lift cycle while the plate and gondolas spin at steady rates.
 * Each part is local to the one above, so the gondolas carry all three motions.
 */
#include "city/rides/RideTakeoff.h"

#include <string>

void RideTakeoff::FindParts() {
    arm = FindPart("plattform/arm");
    if (arm) teller = FindPart("plattform/arm/teller");
    if (!teller) return;
    for (std::size_t k = 0; k < gondeln.size(); ++k)
        gondeln[k] = FindPart("plattform/arm/teller/gondel" + std::to_string(k + 1));
}

void RideTakeoff::Step(float dt) {
    cycle.Step(dt, tilt, kLow, kHigh, 4.0, 4.0f);
    rides::SetEuler(arm, static_cast<float>(tilt), 0.0f, 0.0f);
    plateAngle = Wrap360(plateAngle + 80.0 * dt);
    rides::SetEuler(teller, 0.0f, static_cast<float>(plateAngle), 0.0f);
    gondelAngle = Wrap360(gondelAngle + 150.0 * dt);
    const auto g = static_cast<float>(gondelAngle);
    // Even indices take g and odd ones -g: gondel1 and gondel3 spin one way, gondel2 and gondel4
    // the other.
    for (std::size_t k = 0; k < gondeln.size(); ++k)
        rides::SetEuler(gondeln[k], 0.0f, k % 2 == 0 ? g : -g, 0.0f);
}
