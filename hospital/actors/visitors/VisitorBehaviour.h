#pragma once
// A pet owner: appears at its zone's spawn point, walks a sick animal to the waiting area and puts it
// down, or comes empty-handed to collect a cured animal; then walks back, shrinks away and returns to
// the visitor pool. Steered by a four-state machine; walks with a navigation agent.
#include <memory>
#include <vector>

#include "hospital/core/carrier/CarrierHands.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/carrier/IAnimalVisitor.h"
#include "hospital/core/records/AnimatorHashes.h"
#include "hospital/core/records/SimpleCallback.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tarvel {

class AnimalSpawner;
class VisitorAnimatorCallbackHandler;
class VisitorStateMachineController;

class VisitorBehaviour : public engine::Component,
                         public IAnimalCarrying,
                         public IAnimalHolder,
                         public IAnimalVisitor {
public:
    static constexpr int RUN_HASH = AnimatorHashes::kRun;
    static constexpr int PICK_HASH = AnimatorHashes::kPick;
    static constexpr int MOVEMENT_SPEED_HASH = AnimatorHashes::kMovementSpeed;

    // Editor data.
    engine::Ref<engine::Animator> visitorAnimator;
    engine::Transform* carryingContainer = nullptr;  // a child of the same object

    VisitorBehaviour();
    ~VisitorBehaviour() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // A fresh life from the pool: at spawnPosition, empty-handed, standing in Waiting.
    void Initialise(AnimalSpawner* animalSpawner, const engine::Vector3& spawnPosition) override;
    // Walks the carried animal to the place position once the navigation mesh exists.
    void StartDelivering() override;
    // Collects a cured animal once the navigation mesh exists.
    void TakeAnimal(Tarvel::AnimalBehaviour* animal) override;
    void OnNavMeshUpdated();
    void SetPlacePosition(const engine::Vector3& position) override { placePosition = position; }

    // Walks to target and runs callback on arrival (callback may be empty).
    void SetTargetPosition(const engine::Vector3& target, SimpleCallback callback);
    void StopMovement();
    // Starts the put-down animation; the animal is put down when the animation raises its event.
    void PlaceAnimalOnGround();
    // The put-down animation's event.
    void OnPlaceAnimation();
    // Shrinks away, lets go of whatever it still carries and goes back to the pool.
    void DisableVisitor();

    void EnableHands(float duration) { hands.Blend(true, duration, this); }
    void DisableHands(float duration) { hands.Blend(false, duration, this); }

    // IAnimalCarrying
    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return isAnimalCarrying; }
    AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override;
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) override;
    void RemoveAnimal(Tarvel::AnimalBehaviour* animal) override;
    bool IsAnimalPickupAllowed() override { return !isAnimalCarrying; }

    // IAnimalHolder: a carrier took the animal out of this visitor's hands.
    Tarvel::AnimalBehaviour* AnimalBehaviour() override;
    void OnAnimalPicked(Tarvel::AnimalBehaviour* animal) override;

    engine::NavMeshAgent* NavMeshAgent() const;
    engine::Vector3 SpawnPosition() const { return spawnPosition; }
    engine::Vector3 PlacePosition() const { return placePosition; }
    AnimalSpawner* Spawner() const { return animalSpawner; }
    Tarvel::AnimalBehaviour* TargetAnimal() const;
    VisitorStateMachineController* StateMachine() const { return visitorStateMachineController.get(); }
    bool IsMoving() const { return isMoving; }
    bool IsHandEnabled() const { return hands.IsEnabled(); }
    engine::Vector3 MovementTarget() const { return movementTarget; }

    // Runs callback delayFrames frames later (or after delaySeconds), only within this visitor's
    // current life: a visitor back in the pool, or handed out again, never runs an old callback.
    void NextFrame(SimpleCallback callback);
    void After(float seconds, SimpleCallback callback);

private:
    engine::Routine MovementRoutine(int generation);
    void ReleaseCarriedAnimal();
    bool IsCurrentLife(int life) const { return life == lifeIndex; }

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<VisitorAnimatorCallbackHandler> visitorAnimatorCallbackHandler;
    bool isAnimalCarrying = false;
    engine::Ref<Tarvel::AnimalBehaviour> targetAnimal;
    engine::Ref<Tarvel::AnimalBehaviour> carryingAnimal;
    engine::Ref<Tarvel::AnimalBehaviour> placingAnimal;  // on its 0.3 s way to the ground
    engine::TweenCase animalPlacingPositionTweenCase;
    engine::TweenCase animalPlacingRotationTweenCase;
    engine::TweenCase animalScaleTweenCase;
    CarrierHands hands;
    engine::RoutineHandle movementRoutine;
    int movementGeneration = 0;
    engine::Vector3 movementTarget{0.0f};
    SimpleCallback movementCallback;
    bool isRecalculationRequired = false;
    bool isMoving = false;
    engine::Vector3 spawnPosition{0.0f};
    engine::Vector3 placePosition{0.0f};
    AnimalSpawner* animalSpawner = nullptr;
    engine::Ref<engine::Component> animalSpawnerRef;
    std::unique_ptr<VisitorStateMachineController> visitorStateMachineController;
    std::vector<engine::TweenCase> pendingCalls;
    engine::TweenCase disableTweenCase;
    int lifeIndex = 0;
    bool isDisabling = false;
};

}  // namespace Tarvel
