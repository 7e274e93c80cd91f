/*
 * Halts the animal's own movement the moment this state is entered.
 */
#include "hospital/actors/animals/AnimalPickedStateBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"

namespace Tarvel {

void AnimalPickedStateBehaviour::OnStateActivated() {
    Animal()->StopMovement();
}

}  // namespace Tarvel
