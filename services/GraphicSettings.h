#pragma once
// Applies the saved graphics level to this scene's full-screen colour effects: on high the
// vintage filters, brightness-contrast-gamma adjustments and vignettes are on, on low they are
// off. Applied before the first frame and again whenever the level changes (updateGraphic).
#include <vector>

#include "platform/render/ImageEffects.h"
#include "platform/scene/Component.h"

class GraphicSettings : public engine::Component {
public:
    static constexpr const char* kKey = "Graph";  // saved int: 0 low, 1 high

    // Editor: the effect components on the scene's cameras.
    std::vector<engine::Ref<engine::ColorFilter>> vintage;
    std::vector<engine::Ref<engine::BrightnessContrastGamma>> brightnessContrastGamma;
    std::vector<engine::Ref<engine::Vignette>> vignette;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UseSetting();
};
