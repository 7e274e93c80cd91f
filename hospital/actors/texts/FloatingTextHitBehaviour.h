#pragma once
// A pop-up that lands with a tilt: it starts enlarged and tilted 18 degrees to a random side,
// settles upright after `delay`, and leaves `disableDelay` seconds after settling.
#include "hospital/core/effects/FloatingTextBaseBehaviour.h"
#include "platform/tween/Ease.h"

namespace engine::ui {
class Text;
}

namespace Tarvel {

class FloatingTextHitBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::ui::Text* floatingText = nullptr;  // editor
    float delay = 0.1f;
    float disableDelay = 0.3f;
    float scale = 1.5f;
    float time = 0.3f;
    engine::Ease::Type easing = engine::Ease::Type::BackOut;
    float scaleTime = 0.3f;
    engine::Ease::Type scaleEasing = engine::Ease::Type::BackOut;
    engine::Vector3 defaultScale{1.0f};

    void Awake() override;
    void Activate(const std::string& text) override;
};

}  // namespace Tarvel
