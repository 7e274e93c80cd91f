// The four tween-on-enable forms: how each reads, writes and tweens its value.
#include "hospital/actors/DoAnchoredPositionTween.h"
#include "hospital/actors/DoFadeTween.h"
#include "hospital/actors/DoRotateTween.h"
#include "hospital/actors/DoScaleTween.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

using engine::Vector3;

Vector3 DoAnchoredPositionTween::TargetValue() {
    engine::ui::RectTransform* r = Target();
    if (!r) {
        return Vector3(0.0f);
    }
    // The anchored position has no depth, so z comes from the local position: anchored (10, 20) at
    // depth 5 reads as (10, 20, 5).
    return {r->anchoredPosition.x, r->anchoredPosition.y, transform()->LocalPosition().z};
}
void DoAnchoredPositionTween::SetTargetValue(const Vector3& value) {
    if (engine::ui::RectTransform* r = Target()) {
        // Drops value.z: writing (10, 20, 5) sets the anchored position to (10, 20).
        r->anchoredPosition = {value.x, value.y};
    }
}
engine::TweenCase DoAnchoredPositionTween::StartTween(const Vector3& end) {
    return engine::Tween::DoAnchoredPosition(Target(), end, duration);
}

float DoFadeTween::TargetValue() {
    engine::ui::CanvasGroup* g = Target();
    // Awake stores this as initialValue, so without a CanvasGroup the fade's own end is 0.
    return g ? g->alpha : 0.0f;
}
void DoFadeTween::SetTargetValue(const float& value) {
    // Target() repeats its lookup while it has found nothing, so a CanvasGroup added after Awake
    // is picked up here.
    if (engine::ui::CanvasGroup* g = Target()) {
        g->alpha = value;
    }
}
engine::TweenCase DoFadeTween::StartTween(const float& end) {
    return engine::Tween::DoFade(Target(), end, duration);
}

Vector3 DoRotateTween::TargetValue() { return Target()->EulerAngles(); }
void DoRotateTween::SetTargetValue(const Vector3& value) { Target()->SetEulerAngles(value); }
// With LoopType::Increment the end keeps growing: from 0 to a target of 360, the second pass is
// given 720.
engine::TweenCase DoRotateTween::StartTween(const Vector3& end) {
    return engine::Tween::DoRotate(Target(), end, duration);
}

Vector3 DoScaleTween::TargetValue() { return Target()->LocalScale(); }
void DoScaleTween::SetTargetValue(const Vector3& value) { Target()->SetLocalScale(value); }
// With LoopType::Yoyo the ends swap after each pass: 1 to 1.2, then 1.2 back to 1.
engine::TweenCase DoScaleTween::StartTween(const Vector3& end) {
    return engine::Tween::DoScale(Target(), end, duration);
}

}  // namespace Tarvel
