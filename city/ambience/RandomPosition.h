#pragma once
// Every 26 s, from the start, moves by a random one of `positions` (the moves add up) and takes
// a random one of `rotate` as its rotation.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RandomPosition : public engine::Component {
public:
    static constexpr float kPeriod = 26.0f;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotate;
    void Start() override;

private:
    engine::Routine Wander();
};
