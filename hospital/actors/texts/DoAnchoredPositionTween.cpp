/*
 * Reads, sets and tweens the anchored position of a RectTransform for the base's loop, where each
 * pass sets the start value and then calls StartTween.
 */
#include "hospital/actors/texts/DoAnchoredPositionTween.h"

#include "platform/tween/Tween.h"

namespace Tarvel {

using engine::Vector3;

Vector3 DoAnchoredPositionTween::TargetValue() {
    engine::ui::RectTransform* r = Target();
    if (!r) {
        return Vector3(0.0f);
    }
    return {r->anchoredPosition.x, r->anchoredPosition.y, transform()->LocalPosition().z};
}
void DoAnchoredPositionTween::SetTargetValue(const Vector3& value) {
    if (engine::ui::RectTransform* r = Target()) {
        // The value's z is dropped, as an anchored position has x and y only.
        r->anchoredPosition = {value.x, value.y};
    }
}
engine::TweenCase DoAnchoredPositionTween::StartTween(const Vector3& end) {
    return engine::Tween::DoAnchoredPosition(Target(), end, duration);
}

}  // namespace Tarvel
