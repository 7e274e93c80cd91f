#pragma once
// Bobs up and down about where it started, on the physics clock.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class UpandDown : public engine::Component {
public:
    float amplitude = 0.5f;
    float frequency = 1.0f;
    engine::Vector3 posOffset{0.0f}, tempPos{0.0f};
    void Start() override;
    void Update() override;
};
