#pragma once
// The bumper cars: the cars' centre turns about the floor's middle, +25 degrees a second.
#include "city/rides/RideAnimator.h"

class RideAutoscooter final : public RideAnimator {
public:
    rides::Part wagenCenter;
    double angle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideAutoscooter"; }
    void FindParts() override { wagenCenter = FindPart("wagen_center"); }
};
