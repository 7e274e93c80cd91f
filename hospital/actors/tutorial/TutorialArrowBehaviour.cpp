/*
 * Scales the tutorial arrow in and out and bobs its model on a sine. Activate and Disable share
 * one tween handle and kill what it still runs, so an earlier shrink cannot switch off an arrow
 * that was just placed again.
 */
#include "hospital/actors/tutorial/TutorialArrowBehaviour.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void TutorialArrowBehaviour::Activate() {
    shown = true;
    phase = 0.0f;
    scaleCase.Kill();
    transform()->SetLocalScale(engine::Vector3(0.0f));
    scaleCase = engine::Tween::DoScale(transform(), engine::Vector3(1.0f), kGrowTime).SetEasing(engine::Ease::Type::BackOut);
}

void TutorialArrowBehaviour::Disable() {
    if (!shown) {
        return;
    }
    shown = false;
    scaleCase.Kill();
    // The handle lets the callback check that the object still exists when the shrink ends.
    engine::Ref<engine::GameObject> self(gameObject());
    scaleCase = engine::Tween::DoScale(transform(), engine::Vector3(0.0f), kShrinkTime)
                    .SetEasing(engine::Ease::Type::BackIn)
                    .OnComplete([self] {
                        if (self) {
                            self->SetActive(false);
                        }
                    });
}

void TutorialArrowBehaviour::Update() {
    engine::Transform* model = graphics;
    if (!model) {
        return;
    }
    phase += engine::Time::deltaTime;
    const float t = phase * 6.2831853f / kBobPeriod;
    // Adding 1 to the sine keeps the offset between 0 and 0.35, so the model does not dip below
    // its spot: 0.175 at phase 0, 0.35 at phase 0.3.
    model->SetLocalPosition({0.0f, kBobHeight * 0.5f * (1.0f + std::sin(t)), 0.0f});
}

void TutorialArrowBehaviour::OnDisable() {
    scaleCase.Kill();
    shown = false;
}

}  // namespace Tarvel
