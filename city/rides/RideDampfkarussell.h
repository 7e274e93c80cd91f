#pragma once
// The steam roundabout: its turntable goes round, +30 degrees a second.
#include "city/rides/RideAnimator.h"

class RideDampfkarussell final : public RideAnimator {
public:
    rides::Part drehteller;
    double angle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideDampfkarussell"; }
    void FindParts() override { drehteller = FindPart("drehteller"); }
};
