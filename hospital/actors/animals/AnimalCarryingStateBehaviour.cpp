/*
 * Hands every trigger entry and exit to the base state's pick-up timer helpers, which sort out
 * players from other bodies.
 */
#include "hospital/actors/animals/AnimalCarryingStateBehaviour.h"

namespace Tarvel {

void AnimalCarryingStateBehaviour::OnBodyEntered(engine::Collider* other) {
    StartPickUpTimer(other);
}

void AnimalCarryingStateBehaviour::OnBodyLeft(engine::Collider* other) {
    CancelPickUpTimer(other);
}

}  // namespace Tarvel
