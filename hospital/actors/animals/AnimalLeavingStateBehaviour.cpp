/*
 * Sends the animal running to a random point of its spawner's walking box and halts it there; no
 * state change follows from here.
 */
#include "hospital/actors/animals/AnimalLeavingStateBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"

namespace Tarvel {

void AnimalLeavingStateBehaviour::OnStateRegistered() {
    navMeshAgent = Animal()->NavMeshAgent();
}

void AnimalLeavingStateBehaviour::OnStateActivated() {
    AnimalBehaviour* animal = Animal();
    animal->StartMovement();
    animal->SetMovementSpeed(AnimalBehaviour::MOVEMENT_SEEED_RUN);
    // SetDestination would refuse while movement is blocked, and without a spawner there is no box
    // to pick from.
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
