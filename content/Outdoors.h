#pragma once
// The outdoor light most scenes share: render settings reset, a sky gradient, the ambient light,
// shadows on and one sun. Colours are 0xRRGGBB.
#include "platform/core/Math.h"

namespace content {

struct OutdoorLook {
    unsigned skyTint = 0x7EC8F2;
    unsigned horizon = 0xF4FAFF;
    unsigned ground = 0xE6ECF2;
    unsigned ambient = 0x8088A0;
    engine::Vector3 sunEuler{55, 25, 0};
    unsigned sunColor = 0xFFF6E8;
    float sunIntensity = 0.75f;
};

void LightOutdoors(const OutdoorLook& look);

// 0xRRGGBB as a colour.
engine::Color RgbColor(unsigned rgb, float alpha = 1.0f);

}  // namespace content
