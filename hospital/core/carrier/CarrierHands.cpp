/*
 * Drives the weight of the arms' animator layer together with the enabled state. Blend can spread
 * the change over a tween, while Set applies it at once and ends a running tween first.
 */
#include "hospital/core/carrier/CarrierHands.h"

#include "platform/anim/Animator.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void CarrierHands::Bind(engine::Animator* a) {
    animator = a;
    // -1 stands for no layer; the weight is then derived from enabled alone.
    layer = a ? a->GetLayerIndex("Hands") : -1;
    if (a && layer >= 0) {
        a->SetLayerWeight(layer, enabled ? 1.0f : 0.0f);
    }
}

float CarrierHands::Weight() const {
    engine::Animator* a = animator.Get();
    return a && layer >= 0 ? a->GetLayerWeight(layer) : (enabled ? 1.0f : 0.0f);
}

void CarrierHands::Blend(bool raise, float duration, const engine::Object* owner) {
    if (enabled == raise) {
        return;
    }
    tween.Kill();
    const float target = raise ? 1.0f : 0.0f;
    if (duration > 0.0f && animator && layer >= 0) {
        // The tween holds its own reference and layer index, so a destroyed animator is skipped
        // and a later Bind does not redirect a running blend.
        engine::Ref<engine::Animator> animatorRef = animator;
        const int index = layer;
        // The owner holds these hands, so the completion never outlives them.
        tween = engine::Tween::DoFloat(
                    1.0f - target, target, duration,
                    [animatorRef, index](float w) {
                        if (engine::Animator* a = animatorRef.Get()) a->SetLayerWeight(index, w);
                    },
                    owner)
                    .OnComplete([this, raise] { enabled = raise; });
        return;
    }
    Set(raise);
}

void CarrierHands::Set(bool raise) {
    tween.Kill();
    if (engine::Animator* a = animator.Get(); a && layer >= 0) {
        a->SetLayerWeight(layer, raise ? 1.0f : 0.0f);
    }
    enabled = raise;
}

void CarrierHands::Stop() {
    tween.Kill();
}

}  // namespace Tarvel
