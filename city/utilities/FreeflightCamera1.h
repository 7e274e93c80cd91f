#pragma once
// A free-flying inspection camera: hold the secondary button and move the pointer to look round,
// the movement axes to fly along the view (faster with left Shift).
#include "platform/scene/Component.h"

class FreeflightCamera1 : public engine::Component {
public:
    float speedNormal = 10.0f;
    float speedFast = 50.0f;
    float mouseSensitivityX = 5.0f;
    float mouseSensitivityY = 5.0f;
    float rotY = 0.0f;  // pitch, degrees

    void Start() override;
    void Update() override;

private:
    float yaw = 0.0f;
};
