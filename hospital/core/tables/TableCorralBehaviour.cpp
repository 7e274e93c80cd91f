/*
 * Runs the gate as one chain of timed steps after a cure: wait 0.5 s, swing open in 0.3 s, hold 1
 * s, swing back in 0.2 s, so 2 s in all. Each step starts the next from its callback and stores it
 * in gateTweenCase, so one Kill stops the sequence wherever it has got to. Disabling the table
 * ends the sequence and shuts the gate at once.
 */
#include "hospital/core/tables/TableCorralBehaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void TableCorralBehaviour::OnAnimalCured(engine::Transform* character) {
    TableBehaviour::OnAnimalCured(character);
    if (!doorTransform) {
        return;
    }
    // A swing still running from the previous patient gives way to this one.
    gateTweenCase.Kill();
    // Held as a handle since the door may be gone by the time a delay ends; the delayed steps test
    // it before using its transform.
    engine::Ref<engine::GameObject> door(doorTransform->gameObject());
    gateTweenCase = engine::Tween::DelayedCall(
        kGateDelay,
        [this, door] {
            if (!door) {
                return;
            }
            gateTweenCase = engine::Tween::DoLocalRotate(door->transform(), engine::Quat::Euler(0.0f, kGateOpenAngle, 0.0f),
                                                         kGateOpenTime)
                                .SetEasing(engine::Ease::Type::CubicOut)
                                .OnComplete([this, door] {
                                    gateTweenCase = engine::Tween::DelayedCall(
                                        kGateHoldTime,
                                        [this, door] {
                                            if (!door) {
                                                return;
                                            }
                                            gateTweenCase = engine::Tween::DoLocalRotate(
                                                                door->transform(), engine::Quaternion(1, 0, 0, 0),
                                                                kGateCloseTime)
                                                                .SetEasing(engine::Ease::Type::CubicIn);
                                        },
                                        this);
                                });
        },
        this);
}

void TableCorralBehaviour::OnDisable() {
    gateTweenCase.Kill();
    if (doorTransform) {
        // The swing may have been stopped halfway, so the gate is put straight into the pose the
        // closing swing ends in.
        doorTransform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }
}

}  // namespace Tarvel
