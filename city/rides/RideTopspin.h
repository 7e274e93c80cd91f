#pragma once
// The Topspin: the arms swing the gondola round, pausing 2 to 5 s between swings of 16 to 32 s
// that change direction each time, while the gondola rocks against the arms on a sine.
#include "city/rides/RideAnimator.h"

class RideTopspin final : public RideAnimator {
public:
    RideTopspin() { poseAtStart = true; }

    rides::Part arms;
    rides::Part gondel;
    double armAngle = 0.0;
    float timer = 0.0f;
    bool swinging = false;
    bool upward = true;  // flips as each swing begins, so the first one turns downward
    double phase = 0.0;  // radians

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideTopspin"; }
    void FindParts() override;
};
