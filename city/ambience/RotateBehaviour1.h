#pragma once
// Turns about its own axes by RotationAmount degrees a second on each.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RotateBehaviour1 : public engine::Component {
public:
    engine::Vector3 RotationAmount{0.0f};
    void Update() override;
};
