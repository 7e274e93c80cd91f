/*
 * Sends the animal at running speed to a random walking-area point and halts it on arrival,
 * without choosing a next state itself.
 */
#include "hospital/actors/AnimalLeavingStateBehaviour.h"

#include "hospital/actors/AnimalBehaviour.h"
#include "hospital/actors/AnimalSpawner.h"

namespace Tarvel {

void AnimalLeavingStateBehaviour::OnStateRegistered() {
    navMeshAgent = Animal()->NavMeshAgent();
}

void AnimalLeavingStateBehaviour::OnStateActivated() {
    AnimalBehaviour* animal = Animal();
    animal->StartMovement();
    animal->SetMovementSpeed(AnimalBehaviour::MOVEMENT_SEEED_RUN);
    // While movement is blocked SetDestination would refuse the target, and without a spawner
    // there is no area to draw one from.
    if (animal->IsMovementAllowed() && animal->AnimalSpawner()) {
        animal->SetDestination(animal->AnimalSpawner()->GetRandomPositionWalkPosition());
    }
}

void AnimalLeavingStateBehaviour::Tick() {
    if (Animal()->HasArrived()) {
        Animal()->StopMovement();
    }
}

}  // namespace Tarvel
