/*
 * Layers three motions down the hierarchy: the centre's turn carries the arms, and each arm's lift
 * carries its spinning cross. One lift phase serves all four arms, which keeps the pairs in step.
 */
#include "city/rides/RideOctopus.h"

#include <cmath>
#include <string>

void RideOctopus::FindParts() {
    dreharm = FindPart("dreharm");
    if (!dreharm) return;
    for (std::size_t i = 0; i < arms.size(); ++i) {
        const std::string arm = "dreharm/arm" + std::to_string(i + 1);
        arms[i] = FindPart(arm);
        // A missing arm costs only its own cross; the loop goes on to the others.
        if (arms[i]) kreuzcenter[i] = FindPart(arm + "/kreuzcenter");
    }
}

void RideOctopus::Step(float dt) {
    centreAngle = Wrap360(centreAngle + 65.0 * dt);
    rides::SetEuler(dreharm, 0.0f, static_cast<float>(centreAngle), 0.0f);
    liftPhase = WrapTwoPi(liftPhase + 2.0 * dt);
    // Runs from 0 to 22: at phase 0 all arms stand at 11, and at the crest one pair is at 22 and
    // the other at 0.
    const auto a = static_cast<float>(std::sin(liftPhase) * 11.0 + 11.0);
    // Opposite arms rise together while the other pair sinks.
    rides::SetEuler(arms[0], 0.0f, 0.0f, a);
    rides::SetEuler(arms[1], 0.0f, 90.0f, 22.0f - a);
    rides::SetEuler(arms[2], 0.0f, 180.0f, a);
    rides::SetEuler(arms[3], 0.0f, 270.0f, 22.0f - a);
    crossAngle = Wrap360(crossAngle - 180.0 * dt);
    for (const rides::Part& k : kreuzcenter) rides::SetEuler(k, 0.0f, static_cast<float>(crossAngle), 0.0f);
}
