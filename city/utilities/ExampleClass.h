#pragma once
// Gives the camera on its object a short cull distance for one layer of small things (layer 10,
// drawn only within 15 units); every other layer keeps the far plane.
#include "platform/scene/Component.h"

class ExampleClass : public engine::Component {
public:
    static constexpr int kLayer = 10;
    static constexpr float kDistance = 15.0f;

    void Start() override;
};
