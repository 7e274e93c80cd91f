#pragma once
// A pop-up that grows from nothing along a curve while it rises by `offset`, then leaves.
#include "hospital/core/effects/FloatingTextBaseBehaviour.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine::ui {
class Text;
}

namespace Tarvel {

class FloatingTextBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::ui::Text* floatingText = nullptr;  // editor
    engine::Vector3 offset{0, 2, 0};
    float time = 1.0f;
    engine::Ease::Type easing = engine::Ease::Type::SineOut;
    float scaleTime = 0.3f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vector3 defaultScale{1.0f};

    void Awake() override;
    void Activate(const std::string& text) override;

protected:
    void Rise(const std::string& text, bool useCurve, engine::Ease::Type scaleEasing);
};

}  // namespace Tarvel
