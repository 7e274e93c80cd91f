#pragma once
// A plain mover for test and menu scenes: the movement axes move the object at `speed`, along the
// world or along the camera's view of it, turning it to face the way it goes.
#include "platform/scene/Component.h"

class PlayerMove : public engine::Component {
public:
    float speed = 5.0f;
    bool worldDirection = false;
    bool rotatePlayer = true;

    void Update() override;
};
