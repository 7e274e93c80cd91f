/*
 * Reads, sets and tweens a CanvasGroup's alpha for the base's loop; without a group, alpha reads
 * as 0 and setting does nothing.
 */
#include "hospital/actors/texts/DoFadeTween.h"

#include "platform/tween/Tween.h"

namespace Tarvel {

float DoFadeTween::TargetValue() {
    engine::ui::CanvasGroup* g = Target();
    return g ? g->alpha : 0.0f;
}
void DoFadeTween::SetTargetValue(const float& value) {
    if (engine::ui::CanvasGroup* g = Target()) {
        g->alpha = value;
    }
}
engine::TweenCase DoFadeTween::StartTween(const float& end) {
    return engine::Tween::DoFade(Target(), end, duration);
}

}  // namespace Tarvel
