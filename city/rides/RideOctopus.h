#pragma once
// The Octopus: a turning centre with four arms that rise and fall in pairs, a cross of gondolas
// spinning at the end of each.
#include <array>

#include "city/rides/RideAnimator.h"

class RideOctopus final : public RideAnimator {
public:
    RideOctopus() { poseAtStart = true; }

    rides::Part dreharm;
    std::array<rides::Part, 4> arms{};
    std::array<rides::Part, 4> kreuzcenter{};
    double centreAngle = 0.0;
    double liftPhase = 0.0;  // radians
    double crossAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideOctopus"; }
    void FindParts() override;
};
