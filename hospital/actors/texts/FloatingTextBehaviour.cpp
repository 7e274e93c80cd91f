/*
 * Plays a pop-up by running two tweens side by side from Rise: a scale from zero to the size
 * captured in Awake, and a move by `offset` from the current position. The move's end deactivates
 * the pop-up, so `time` sets its life, not `scaleTime`.
 */
#include "hospital/actors/texts/FloatingTextBehaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace Tarvel {

void FloatingTextBehaviour::Awake() {
    defaultScale = transform()->LocalScale();
}

void FloatingTextBehaviour::Activate(const std::string& text) {
    Rise(text, true, engine::Ease::Type::Linear);
}

void FloatingTextBehaviour::Rise(const std::string& text, bool useCurve, engine::Ease::Type scaleEasing) {
    // Earlier tweens must stop first, or they would go on driving the same transform.
    StopTweens();
    if (floatingText) {
        floatingText->text = text;
    }
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3(0.0f));
    engine::TweenCase& scale = Keep(engine::Tween::DoScale(t, defaultScale, scaleTime));
    if (useCurve) {
        scale.SetEasing(scaleAnimationCurve);
    } else {
        scale.SetEasing(scaleEasing);
    }
    Keep(engine::Tween::DoMove(t, t->Position() + offset, time).SetEasing(easing).OnComplete([this] {
        Deactivate();
    }));
}

}  // namespace Tarvel
