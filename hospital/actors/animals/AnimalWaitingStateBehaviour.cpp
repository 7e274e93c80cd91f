/*
 * Keeps a waiting animal wandering and turns it towards a player who steps into its trigger.
 * Activation, arrival, a passed deadline and a player's leaving all go through
 * StartMovementAndRecalculate, which picks a spot and sets the next deadline.
 */
#include "hospital/actors/animals/AnimalWaitingStateBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {
namespace {
constexpr float kMinRepathDelay = 5.0f;
constexpr float kMaxRepathDelay = 9.0f;
constexpr float kTurnDuration = 0.15f;
}  // namespace

void AnimalWaitingStateBehaviour::OnStateRegistered() {
    navMeshAgent = Animal()->NavMeshAgent();
    transform = Animal()->transform();
}

void AnimalWaitingStateBehaviour::OnStateActivated() {
    StartMovementAndRecalculate();
}

void AnimalWaitingStateBehaviour::StartMovementAndRecalculate() {
    AnimalBehaviour* animal = Animal();
    animal->StartMovement();
    animal->SetMovementSpeed(AnimalBehaviour::MOVEMENT_SPEED_DEFAULT);
    if (animal->IsMovementAllowed() && animal->AnimalSpawner()) {
        animal->SetDestination(animal->AnimalSpawner()->GetRandomPositionWalkPosition());
    }
    // Holds the time at which the next repath falls due. At time 100 with a draw of 7 it stores
    // 107, and Tick repaths once the clock is past 107. It moves on even when movement is blocked
    // and no destination was set.
    lastPathGeneratedTime = engine::Time::time + engine::Random::Range(kMinRepathDelay, kMaxRepathDelay);
}

void AnimalWaitingStateBehaviour::Tick() {
    if (Animal()->HasArrived()) {
        StartMovementAndRecalculate();
    }
    // After an arrival repath the deadline lies at least 5 s ahead, so this second test does not
    // fire in the same tick.
    if (engine::Time::time > lastPathGeneratedTime) {
        StartMovementAndRecalculate();
    }
}

void AnimalWaitingStateBehaviour::OnBodyEntered(engine::Collider* other) {
    if (!IsPlayer(other)) {
        return;
    }
    AnimalBehaviour* animal = Animal();
    if (animal->IsMovementAllowed()) {
        // An earlier turn is killed first, otherwise two tweens would drive the same rotation.
        rotationTweenCase.Kill();
        animal->StopMovement();
        rotationTweenCase = engine::Tween::DoLookAt(transform, other->transform()->Position(), kTurnDuration);
    }
    StartPickUpTimer(other);
}

void AnimalWaitingStateBehaviour::OnBodyLeft(engine::Collider* other) {
    if (!IsPlayer(other)) {
        return;
    }
    StartMovementAndRecalculate();
    Animal()->DestroyWaitingIndicator();
}

}  // namespace Tarvel
