#pragma once
// The drop tower: the gondola rides up and down its mast on a sine, between about 0 and 28 m.
// The ride seat enables it while ridden.
#include "city/rides/RideAnimator.h"

class RideFreefall final : public RideAnimator {
public:
    RideFreefall() { poseAtStart = true; }

    rides::Part gondel;
    double phase = 0.0;  // radians

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideFreefall"; }
    void FindParts() override { gondel = FindPart("plattform/mast/gondel"); }
};
