#pragma once
// Turns about its vertical axis at `speed` degrees a second, from a random start angle.
#include "platform/scene/Component.h"

class Rotateobject : public engine::Component {
public:
    float speed = 0.0f;
    void Start() override;
    void Update() override;
};
