#pragma once
// The Takeoff: a plate of four gondolas on an arm that tilts from 6.59 up to 55 degrees and back
// (resting 4 s at each end); the plate turns and the gondolas spin in pairs against each other.
#include <array>

#include "city/rides/LiftCycle.h"
#include "city/rides/RideAnimator.h"

class RideTakeoff final : public RideAnimator {
public:
    static constexpr double kLow = 6.59, kHigh = 55.0;

    RideTakeoff() { poseAtStart = true; }

    rides::Part arm;
    rides::Part teller;
    std::array<rides::Part, 4> gondeln{};
    double tilt = kLow;
    LiftCycle cycle;
    double plateAngle = 0.0;
    double gondelAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideTakeoff"; }
    void FindParts() override;
};
