/*
 * Works in world Euler angles: the base captures them in Awake, then sets the start angles before
 * each pass's StartTween.
 */
#include "hospital/actors/texts/DoRotateTween.h"

#include "platform/tween/Tween.h"

namespace Tarvel {

using engine::Vector3;

Vector3 DoRotateTween::TargetValue() {
    return Target()->EulerAngles();
}
void DoRotateTween::SetTargetValue(const Vector3& value) {
    Target()->SetEulerAngles(value);
}
engine::TweenCase DoRotateTween::StartTween(const Vector3& end) {
    return engine::Tween::DoRotate(Target(), end, duration);
}

}  // namespace Tarvel
