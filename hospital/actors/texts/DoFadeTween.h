#pragma once
// Tween-on-enable of a canvas group's alpha.
#include "hospital/actors/texts/DoTween.h"
#include "platform/ui/CanvasGroup.h"

namespace Tarvel {

class DoFadeTween : public DoTween<engine::ui::CanvasGroup, float> {
public:
    float TargetValue() override;
    void SetTargetValue(const float& value) override;

protected:
    engine::TweenCase StartTween(const float& end) override;
};

}  // namespace Tarvel
