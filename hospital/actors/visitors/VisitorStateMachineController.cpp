/*
 * Decides what a visitor does in each of its four states, while VisitorBehaviour does the walking,
 * carrying and delayed calls. A life begins in Waiting and goes on to Delivering or PickingAnimal;
 * both lead to Leaving, which walks to the spawn point and then shrinks the visitor away. Steps
 * are chained through arrival callbacks and through the visitor's NextFrame and After, which drop
 * a call once the life it belongs to has ended.
 */
#include "hospital/actors/visitors/VisitorStateMachineController.h"

#include <memory>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/visitors/VisitorBehaviour.h"
#include "hospital/core/effects/ParticlesController.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
constexpr float kLookDuration = 0.15f;
constexpr float kLeaveDelayAfterPickUp = 0.5f;
const engine::Vector3 kHeartOffset{0.0f, 4.0f, 0.0f};

// The player or a nurse, by the tag of the collider's object or of the body it moves with.
bool IsPlayerOrNurse(engine::Collider* other) {
    if (!other) {
        return false;
    }
    auto tagged = [](engine::GameObject* go) { return go && (go->CompareTag("Player") || go->CompareTag("Nurse")); };
    engine::Rigidbody* body = other->attachedRigidbody();
    return tagged(other->gameObject()) || (body && tagged(body->gameObject()));
}
}  // namespace

void VisitorStateMachineController::RegisterStates() {
    RegisterState<VisitorWaitingStateBehaviour>(State::Waiting, this);
    RegisterState<VisitorDeliveringStateBehaviour>(State::Delivering, this);
    RegisterState<VisitorPickingAnimalStateBehaviour>(State::PickingAnimal, this);
    RegisterState<VisitorLeavingStateBehaviour>(State::Leaving, this);
}

// ---- Waiting ----

void VisitorWaitingStateBehaviour::OnStateActivated() {
    Visitor()->StopMovement();
}

// ---- Delivering ----

void VisitorDeliveringStateBehaviour::OnStateRegistered() {
    transform = Visitor()->transform();
}

void VisitorDeliveringStateBehaviour::OnStateActivated() {
    VisitorBehaviour* visitor = Visitor();
    visitor->SetTargetPosition(visitor->PlacePosition(), [visitor] {
        // Stopping first makes the movement routine end right after this callback. Leaving follows
        // one frame after the trigger, without waiting for the animal to reach the ground.
        visitor->StopMovement();
        visitor->PlaceAnimalOnGround();
        visitor->NextFrame([visitor] { visitor->StateMachine()->SetState(VisitorState::Leaving); });
    });
}

void VisitorDeliveringStateBehaviour::OnBodyEntered(engine::Collider* other) {
    if (!IsPlayerOrNurse(other)) {
        return;
    }
    // This also drops the arrival callback, so arrival cannot start the put-down until OnBodyLeft
    // sets a new walk.
    Visitor()->StopMovement();
    rotationTweenCase.Kill();
    if (engine::Transform* t = transform) {
        engine::Vector3 look = other->transform()->Position();
        // Aiming at a point of its own height keeps the turn level: from height 0 towards a player
        // at height 1, the target height is 0.
        look.y = t->Position().y;
        rotationTweenCase = engine::Tween::DoLookAt(t, look, kLookDuration);
    }
}

void VisitorDeliveringStateBehaviour::OnBodyLeft(engine::Collider* other) {
    if (!IsPlayerOrNurse(other)) {
        return;
    }
    VisitorBehaviour* visitor = Visitor();
    // After a stop the arrival only starts the put-down; Leaving follows the put-down itself.
    visitor->SetTargetPosition(visitor->PlacePosition(), [visitor] { visitor->PlaceAnimalOnGround(); });
}

// ---- PickingAnimal ----

int VisitorPickingAnimalStateBehaviour::HEART_PARTICLE_HASH() {
    // Worked out on the first call and then shared by all visitors.
    static const int hash = ParticlesController::GetHash(kHeartParticle);
    return hash;
}

void VisitorPickingAnimalStateBehaviour::OnStateRegistered() {
    // Taken once; Awake finds the agent before it prepares the machine, and that order must stay.
    navMeshAgent = Visitor()->NavMeshAgent();
    transform = Visitor()->transform();
}

void VisitorPickingAnimalStateBehaviour::OnStateActivated() {
    if (!animalBehaviour) {
        engine::Log::Error("Animal isn't linked!");
        stateMachineController->SetState(VisitorState::Waiting);
        return;
    }
    // A reused state may still hold true from its last pick-up, and then Tick and PickUp would
    // both do nothing.
    isAnimalPicked = false;
    RecalculatePath();
}

void VisitorPickingAnimalStateBehaviour::OnStateDisabled() {
    // A later activation without SetAnimal then ends in the error branch instead of chasing the
    // old animal.
    animalBehaviour = nullptr;
}

void VisitorPickingAnimalStateBehaviour::Tick() {
    if (!isAnimalPicked && animalBehaviour && engine::Time::time > pathRecalculationTime) {
        RecalculatePath();
    }
}

void VisitorPickingAnimalStateBehaviour::RecalculatePath() {
    // A walk already running just gets the new target, so the visitor follows an animal that
    // moves.
    Visitor()->SetTargetPosition(animalBehaviour->transform()->Position(), [this] { PickUp(); });
    pathRecalculationTime = engine::Time::time + PATH_RECALCULATION_DELAY;
}

void VisitorPickingAnimalStateBehaviour::PickUp() {
    if (isAnimalPicked || !animalBehaviour) {
        return;
    }
    VisitorBehaviour* visitor = Visitor();
    // Set before the calls below, so a repeated arrival cannot pick the animal up twice.
    isAnimalPicked = true;
    ParticlesController::PlayParticle(HEART_PARTICLE_HASH(), visitor->transform()->Position() + kHeartOffset);
    AnimalBehaviour* animal = animalBehaviour;
    animal->PickAnimal(visitor);
    animal->OnAnimalCuredAndPicked();
    visitor->After(kLeaveDelayAfterPickUp, [visitor] { visitor->StateMachine()->SetState(VisitorState::Leaving); });
}

// ---- Leaving ----

void VisitorLeavingStateBehaviour::OnStateActivated() {
    VisitorBehaviour* visitor = Visitor();
    visitor->SetTargetPosition(visitor->SpawnPosition(), [visitor] { visitor->DisableVisitor(); });
}

}  // namespace Tarvel
