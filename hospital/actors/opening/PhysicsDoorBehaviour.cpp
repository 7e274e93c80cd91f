/*
 * Applies one flag to both door leaves in a single pass, skipping any collider or body left unset,
 * so a single-leaf door works too.
 */
#include "hospital/actors/opening/PhysicsDoorBehaviour.h"

namespace Tarvel {

void PhysicsDoorBehaviour::SetState(bool state) {
    isActive = state;
    for (engine::Collider* collider : {leftDoorCollider.Get(), rightDoorCollider.Get()}) {
        if (collider) {
            collider->SetEnabled(state);
        }
    }
    for (engine::Rigidbody* body : {leftDoorRigidbody.Get(), rightDoorRigidbody.Get()}) {
        if (body) {
            body->isKinematic = !state;
        }
    }
}

}  // namespace Tarvel
