/*
 * Plays a hit pop-up whose rotation and scale tweens share one delay. The end of the rotation
 * starts a further wait, and that wait deactivates the object.
 */
#include "hospital/actors/texts/FloatingTextHitBehaviour.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace Tarvel {

void FloatingTextHitBehaviour::Awake() {
    defaultScale = transform()->LocalScale();
}

void FloatingTextHitBehaviour::Activate(const std::string& text) {
    StopTweens();
    if (floatingText) {
        floatingText->text = text;
    }
    engine::Transform* t = transform();
    const float r = engine::Random::value();
    // With the default values the text starts at 1.5 times its size, settles between 0.1 s and 0.4
    // s, and deactivates at about 0.7 s.
    t->SetLocalScale(defaultScale * scale);
    t->SetLocalEulerAngles({70.0f, 0.0f, r < 0.5f ? -18.0f : 18.0f});
    Keep(engine::Tween::DoLocalRotate(t, engine::Quat::Euler(70.0f, 0.0f, 0.0f), time)
             .SetEasing(easing)
             .SetDelay(delay)
             .OnComplete([this] {
                 Keep(engine::Tween::DelayedCall(
                     disableDelay, [this] { Deactivate(); }, this));
             }));
    Keep(engine::Tween::DoScale(t, defaultScale, scaleTime).SetEasing(scaleEasing).SetDelay(delay));
}

}  // namespace Tarvel
