#pragma once
// Full-screen colour effects on a camera's object; each is on while its component is enabled.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

// Darkens the corners.
class Vignette final : public Component {
public:
    float intensity = 0.35f;   // 0..1 darkening at the corners
    float smoothness = 0.45f;  // width of the fade
};

// Tints the picture towards a colour (the "vintage" look with a sepia colour).
class ColorFilter final : public Component {
public:
    Color color{0.94f, 0.78f, 0.55f, 1.0f};
    float amount = 0.35f;  // 0 none, 1 fully tinted
};

class BrightnessContrastGamma final : public Component {
public:
    float brightness = 0.0f;  // added, -1..1
    float contrast = 1.0f;    // about mid grey
    float gamma = 1.0f;
};

// A simple depth of field: things far from the focus distance are blurred.
class DepthOfField final : public Component {
public:
    float focusDistance = 10.0f;
    float focusRange = 8.0f;  // sharp within this of the focus
    float maxBlur = 1.0f;     // 0..1
};

}  // namespace engine
