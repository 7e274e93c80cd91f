/*
 * Drives a lift through the shared cycle and turns the parts it carries. FindParts resolves from
 * the top down, since each path continues its parent's.
 */
#include "city/rides/RideCondor.h"

#include <string>

void RideCondor::FindParts() {
    const std::string lift = "plattform_typ_02a/mast/hubwerk";
    hubwerk = FindPart(lift);
    if (hubwerk) armHalter = FindPart(lift + "/arm_halter");
    // Also empty when the lift was missing, so this one test spares four more warnings for the
    // rings.
    if (!armHalter) return;
    for (std::size_t i = 0; i < rings.size(); ++i)
        rings[i] = FindPart(lift + "/arm_halter/arm" + std::to_string(i + 1) + "/ring");
}

void RideCondor::Step(float dt) {
    cycle.Step(dt, height, kLow, kHigh, 2.0, 5.0f);
    rides::SetPosition(hubwerk, 0.0f, static_cast<float>(height), -1.758529f);
    holderAngle = Wrap360(holderAngle + 50.0 * dt);
    rides::SetEuler(armHalter, 0.0f, static_cast<float>(holderAngle), 0.0f);
    // Local to arms that already turn at +50, so with parallel axes the net turn is 50 - 120 = -70
    // degrees a second.
    ringAngle = Wrap360(ringAngle - 120.0 * dt);
    for (const rides::Part& r : rings) rides::SetEuler(r, 0.0f, static_cast<float>(ringAngle), 0.0f);
}
