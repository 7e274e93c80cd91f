#pragma once
// How a screen canvas scales with the screen: constant pixels, or a reference resolution
// matched by width, height or between them (in log space, so halving and doubling balance).
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // constant pixel size
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height

    float ScaleFor(Vector2 screen) const;
};

}  // namespace engine::ui
