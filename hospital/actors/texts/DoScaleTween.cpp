/*
 * Feeds local scale to the base's loop, which captures it in Awake and sets the start scale before
 * each StartTween.
 */
#include "hospital/actors/texts/DoScaleTween.h"

#include "platform/tween/Tween.h"

namespace Tarvel {

using engine::Vector3;

Vector3 DoScaleTween::TargetValue() {
    return Target()->LocalScale();
}
void DoScaleTween::SetTargetValue(const Vector3& value) {
    Target()->SetLocalScale(value);
}
engine::TweenCase DoScaleTween::StartTween(const Vector3& end) {
    return engine::Tween::DoScale(Target(), end, duration);
}

}  // namespace Tarvel
