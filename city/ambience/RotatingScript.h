#pragma once
// Turns by SpeedRotation degrees every frame about an axis, whatever the frame time.
#include "platform/scene/Component.h"

class RotatingScript : public engine::Component {
public:
    float xRotation = 0.0f, yRotation = 0.0f, zRotation = 0.0f;
    float SpeedRotation = 5.0f;
    void Update() override;
};
