#pragma once
// Tween-on-enable of a UI element's anchored position (x, y; z is the element's local depth).
#include "hospital/actors/texts/DoTween.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel {

class DoAnchoredPositionTween : public DoTween<engine::ui::RectTransform, engine::Vector3> {
public:
    engine::Vector3 TargetValue() override;
    void SetTargetValue(const engine::Vector3& value) override;

protected:
    engine::TweenCase StartTween(const engine::Vector3& end) override;
};

}  // namespace Tarvel
