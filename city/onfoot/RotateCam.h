#pragma once
// Turns its object slowly about its own vertical (a showroom or menu camera's drift).
#include "platform/scene/Component.h"

class RotateCam : public engine::Component {
public:
    float speed = 10.0f;  // degrees per second

    void Update() override;
};
