/*
 * Runs a dropped animal to a random point of the walking box and switches it to Waiting on
 * arrival. A player who enters the trigger after the initial delay stops it, turns it towards them
 * and starts the pick-up timer.
 */
#include "hospital/actors/animals/AnimalReturnToWaitingStateBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {
namespace {
constexpr float kTurnDuration = 0.15f;
}

void AnimalReturnToWaitingStateBehaviour::OnStateRegistered() {
    navMeshAgent = Animal()->NavMeshAgent();
    transform = Animal()->transform();
}

void AnimalReturnToWaitingStateBehaviour::OnStateActivated() {
    AnimalBehaviour* animal = Animal();
    // An absolute time, not a countdown: dropped at 10 s, the animal ignores players up to and
    // including 12 s.
    startReturnTime = engine::Time::time + PICK_UP_DELAY_AFTER_DROP;
    animal->StartMovement();
    animal->SetMovementSpeed(AnimalBehaviour::MOVEMENT_SEEED_RUN);
    if (animal->IsMovementAllowed() && animal->AnimalSpawner()) {
        animal->SetDestination(animal->AnimalSpawner()->GetRandomPositionWalkPosition());
    }
}

void AnimalReturnToWaitingStateBehaviour::Tick() {
    if (Animal()->HasArrived()) {
        stateMachineController->SetState(AnimalState::Waiting);
    }
}

void AnimalReturnToWaitingStateBehaviour::OnBodyEntered(engine::Collider* other) {
    if (!IsPlayer(other) || engine::Time::time <= startReturnTime) {
        return;
    }
    AnimalBehaviour* animal = Animal();
    if (animal->IsMovementAllowed()) {
        // A turn still running from an earlier entry must end first, or two tweens would rotate
        // the same transform.
        rotationTweenCase.Kill();
        animal->StopMovement();
        rotationTweenCase = engine::Tween::DoLookAt(transform, other->transform()->Position(), kTurnDuration);
    }
    StartPickUpTimer(other);
}

void AnimalReturnToWaitingStateBehaviour::OnBodyLeft(engine::Collider* other) {
    CancelPickUpTimer(other);
}

}  // namespace Tarvel
