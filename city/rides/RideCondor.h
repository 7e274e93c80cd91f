#pragma once
// The Condor: a lift climbs the mast and sinks again (resting 5 s at each end) while the arm
// holder on it turns and the rings of gondolas at the arms' ends turn the other way.
#include <array>

#include "city/rides/LiftCycle.h"
#include "city/rides/RideAnimator.h"

class RideCondor final : public RideAnimator {
public:
    static constexpr double kLow = 3.45, kHigh = 37.6;

    rides::Part hubwerk;
    rides::Part armHalter;
    std::array<rides::Part, 4> rings{};
    double height = kLow;
    LiftCycle cycle;
    double holderAngle = 0.0;
    double ringAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideCondor"; }
    void FindParts() override;
};
