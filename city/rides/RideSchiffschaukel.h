#pragma once
// The swing boat: the boat's arm swings 80 degrees each way about z on a sine.
#include "city/rides/RideAnimator.h"

class RideSchiffschaukel final : public RideAnimator {
public:
    rides::Part gondelArm;
    double phase = 0.0;  // radians

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideSchiffschaukel"; }
    void FindParts() override { gondelArm = FindPart("plattform/staender/gondel_arm"); }
};
