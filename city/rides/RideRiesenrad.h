#pragma once
// The Ferris wheel: the wheel turns +25 degrees a second about z and each of its 24 gondolas
// turns back by as much, so that it hangs level. The ride seat enables it while ridden.
#include <array>

#include "city/rides/RideAnimator.h"

class RideRiesenrad final : public RideAnimator {
public:
    rides::Part radMain;
    std::array<rides::Part, 24> gondeln{};
    std::array<float, 24> gondelStartZ{};  // each gondola's z angle in the model
    double wheelAngle = 0.0;

    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideRiesenrad"; }
    void FindParts() override;
};
