#pragma once
// The wild mouse: seven cars, each driven round the track by its own clips. Before the first
// frame car k plays its run-in "fahren_init" + k, which brings it to the loop's start; from
// then on each car that has stopped plays the lap "fahren_loop" again.
#include <array>

#include "city/rides/RideAnimator.h"
#include "platform/anim/Animation.h"

class RideWildeMaus final : public RideAnimator {
public:
    std::array<engine::Ref<engine::Animation>, 7> wagen{};

    void Start() override;
    void Step(float dt) override;

protected:
    const char* RideName() const override { return "RideWildeMaus"; }
    void FindParts() override;
};
