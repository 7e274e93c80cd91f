#pragma once
// The Topscan: an arm turning about y, a cross turning faster at its end, and six gondolas on
// the cross that rock on sines a sixth of the cross apart.
#include <array>

#include "city/rides/RideAnimator.h"

class RideTopscan final : public RideAnimator {
public:
    RideTopscan() { poseAtStart = true; }

    rides::Part arm;
    rides::Part drehkreuz;
    std::array<rides::Part, 6> gondeln{};
    double armAngle = 0.0;
    double crossAngle = 0.0;
    double phase = 0.0;  // radians

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideTopscan"; }
    void FindParts() override;
};
