#pragma once
// Moves its object in its own plane as the phone tilts away from how it was held at the start.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Acselometr : public engine::Component {
public:
    float Speed = 1.0f;
    engine::Vector2 dirInit{0.0f};

    void Start() override;
    void Update() override;
};
