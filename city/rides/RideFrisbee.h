#pragma once
// The Frisbee: a pendulum arm swinging 90 degrees each way, its round gondola spinning at the end.
#include "city/rides/RideAnimator.h"

class RideFrisbee final : public RideAnimator {
public:
    RideFrisbee() { poseAtStart = true; }

    rides::Part arm;
    rides::Part gondel;
    double phase = 0.0;  // radians
    double gondelAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideFrisbee"; }
    void FindParts() override;
};
