#pragma once
// The depth-of-field slider: its value is the focus distance of the main camera's effect.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class DepthOfField;
namespace ui {
class Slider;
}
}  // namespace engine

class Sliders : public engine::Component {
public:
    engine::Ref<engine::DepthOfField> fmDof;

    void Start() override;
    void Focus(const engine::ui::Slider& slider);
};
