#pragma once
// The Flying Circus: an arm on a stand turning about z, a second arm turning back twice as fast
// at its end, and the gondola spinning about its own axis on that.
#include "city/rides/RideAnimator.h"

class RideFlyingCircus final : public RideAnimator {
public:
    rides::Part arm1;
    rides::Part arm2;
    rides::Part gondel;
    double arm1Angle = 0.0;
    double arm2Angle = 0.0;
    double gondelAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideFlyingCircus"; }
    void FindParts() override;
};
