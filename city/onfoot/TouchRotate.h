#pragma once
// Turns its object about the world's vertical as a finger drags across the screen.
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class TouchRotate : public engine::Component {
public:
    float rotateSpeedModifer = 0.1f;  // degrees per pixel
    engine::Touch touch;
    float rotationY = 0.0f;  // the turn of the last drag, degrees

    void Update() override;
};
