#pragma once
// The Flyaway: a spinning plate of 18 gondolas on an arm that tilts up to 75 degrees and back
// (resting 5 s at each end); the gondolas tilt back by as much, so they stay level.
#include <array>

#include "city/rides/LiftCycle.h"
#include "city/rides/RideAnimator.h"

class RideFlyaway final : public RideAnimator {
public:
    rides::Part arm;
    rides::Part teller;
    std::array<rides::Part, 18> gondeln{};
    double tilt = 0.0;
    LiftCycle cycle;
    double plateAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideFlyaway"; }
    void FindParts() override;
};
