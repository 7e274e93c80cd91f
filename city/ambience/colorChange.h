#pragma once
// Pulses its material's colour and emission between two colours, there and back every 2 s.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class colorChange : public engine::Component {
public:
    engine::Color color01{1.0f}, color02{1.0f};
    void Update() override;
    // The blend factor at a game time: 0 at 0 s, 1 at 1 s, 0 again at 2 s.
    static float Blend(float time);
};
