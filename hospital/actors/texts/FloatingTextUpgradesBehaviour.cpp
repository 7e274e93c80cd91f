/*
 * Runs fade, scale and move tweens together on a container, or on the object itself when no
 * container is set. The end of the move finishes the pop-up, while LateUpdate can keep the whole
 * object over a target in the meantime.
 */
#include "hospital/actors/texts/FloatingTextUpgradesBehaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Tarvel {

void FloatingTextUpgradesBehaviour::Activate(const std::string& text) {
    StopTweens();
    if (floatingText) {
        floatingText->text = text;
    }
    // Following is switched off on each activation, so a caller that wants it must set
    // `fixToTarget` after this call.
    fixToTarget = false;
    engine::Transform* container = containerTransform ? containerTransform : transform();
    if (containerCanvasGroup) {
        containerCanvasGroup->alpha = 1.0f;
        Keep(engine::Tween::DoFade(containerCanvasGroup, 0.0f, fadeTime).SetEasing(fadeEasing));
    }
    container->SetLocalScale(engine::Vector3(0.0f));
    Keep(engine::Tween::DoScale(container, engine::Vector3(1.0f), scaleTime).SetEasing(scaleAnimationCurve));
    container->SetLocalPosition(engine::Vector3(0.0f));
    Keep(engine::Tween::DoLocalMove(container, offset, time).SetEasing(easing).OnComplete([this] {
        Deactivate();
        transform()->SetParent(nullptr);
    }));
}

void FloatingTextUpgradesBehaviour::LateUpdate() {
    if (fixToTarget && targetTransform) {
        transform()->SetPosition(targetTransform->Position() + targetOffset);
    }
}

}  // namespace Tarvel
