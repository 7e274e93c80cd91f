#pragma once
// The nurse's state machine and its six states: idling at its spot (Waiting), walking back to a new
// idle spot (ReturnToWaiting), fetching a waiting animal (PickingAnimal), carrying it to a free table
// (DeliveringAnimal), fetching the item a table animal needs (PickingItem) and bringing it to cure the
// animal (DeliveringItem).
#include "hospital/core/states/StateBehaviour.h"
#include "hospital/core/states/StateMachineController.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tarvel {

class AnimalBehaviour;
class DispenserBuilding;
class NurseBehaviour;
class TableBehaviour;

enum class NurseState : int {
    Disabled = 0,
    Waiting = 1,
    ReturnToWaiting = 2,
    PickingAnimal = 3,
    DeliveringAnimal = 4,
    PickingItem = 5,
    DeliveringItem = 6
};

class NurseStateMachineController : public StateMachineController<NurseBehaviour, NurseState> {
public:
    using State = NurseState;

protected:
    void RegisterStates() override;
};

class NurseStateBehaviour : public StateBehaviour<NurseStateMachineController> {
public:
    using StateBehaviour::StateBehaviour;
    void OnStateRegistered() override;

protected:
    NurseBehaviour* Nurse() const { return stateMachineController->ParentBehaviour(); }
    // The agent is on, has its path, is within reach and has (nearly) stopped.
    bool Arrived(float reach) const;
    // Agent on and walking to destination, animator running.
    void Walk(const engine::Vector3& destination);
    void SetRun(bool value);
    // After a delivery: a fair coin decides whether a waiting animal or a table animal's item is
    // tried first; with neither, back to an idle spot.
    void ChooseNextJob();
    // The reserved animal left its table: drop what is held, forget it and go back.
    void AbandonReservedAnimal();

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> animator;
    engine::Transform* nurseTransform = nullptr;  // the nurse's own
};

class WaitingStateBehaviour : public NurseStateBehaviour {
public:
    static constexpr float MIN_DELAY_BEFORE_ACTION = 2.0f;
    static constexpr float MAX_DELAY_BEFORE_ACTION = 5.0f;
    using NurseStateBehaviour::NurseStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override {}
    void OnBodyEntered(engine::Collider* other) override;
    void Tick() override;
    float ActionTime() const { return actionTime; }

private:
    engine::TweenCase rotationTweenCase;
    float actionTime = 0.0f;
};

class ReturnToWaitingStateBehaviour : public NurseStateBehaviour {
public:
    using NurseStateBehaviour::NurseStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override {}
    void Tick() override;
};

class PickAnimalStateBehaviour : public NurseStateBehaviour {
public:
    static constexpr float PATH_CALCULATION_COOLDOWN = 0.5f;
    static constexpr float kReach = 4.5f;
    using NurseStateBehaviour::NurseStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Tick() override;
    AnimalBehaviour* Target() const { return targetAnimalBehaviour; }

private:
    void ChooseTarget();
    void UpdateDestination();

    bool isAnimalFound = false;
    AnimalBehaviour* targetAnimalBehaviour = nullptr;
    float lastCalculationTime = 0.0f;
};

class DeliverAnimalStateBehaviour : public NurseStateBehaviour {
public:
    static constexpr float PATH_CALCULATION_COOLDOWN = 0.5f;
    static constexpr float kReach = 8.0f;
    using NurseStateBehaviour::NurseStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Tick() override;
    TableBehaviour* Target() const { return targetTableBehaviour; }

private:
    // Claims a free table that takes the carried animal; with none, waits holding it.
    void ChooseTable();
    void ReleaseClaim();
    void UpdateDestination();

    bool isTableFound = false;
    TableBehaviour* targetTableBehaviour = nullptr;
    float lastCalculationTime = 0.0f;
};

class PickItemStateBehaviour : public NurseStateBehaviour {
public:
    static constexpr float kReach = 5.0f;
    using NurseStateBehaviour::NurseStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Tick() override;
    AnimalBehaviour* Target() const { return targetAnimalBehaviour; }

private:
    DispenserBuilding* dispenserBuilding = nullptr;
    AnimalBehaviour* targetAnimalBehaviour = nullptr;
};

class DeliverItemStateBehaviour : public NurseStateBehaviour {
public:
    static constexpr float kReach = 5.0f;
    using NurseStateBehaviour::NurseStateBehaviour;
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Tick() override;
    void SetTargetAnimalBehaviour(AnimalBehaviour* animal) {
        animalBehaviour = animal;
        isAnimalLinked = animal != nullptr;
    }

private:
    AnimalBehaviour* animalBehaviour = nullptr;
    bool isAnimalLinked = false;
};

}  // namespace Tarvel
