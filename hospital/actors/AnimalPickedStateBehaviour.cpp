/*
 * Halts the animal's own movement once the picked state becomes active.
 */
#include "hospital/actors/AnimalPickedStateBehaviour.h"

#include "hospital/actors/AnimalBehaviour.h"

namespace Tarvel {

void AnimalPickedStateBehaviour::OnStateActivated() {
    Animal()->StopMovement();
}

}  // namespace Tarvel
