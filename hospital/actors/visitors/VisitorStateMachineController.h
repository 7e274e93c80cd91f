/*
 * Gives the visitor one object per behaviour, keyed by VisitorState and run by a shared
 * controller. The states reach the visitor through that controller and keep only what they need
 * between callbacks. Waiting and leaving act on activation alone, delivering also reacts to
 * colliders, and picking up an animal is the one state with work in Tick.
 */
#pragma once
// The visitor's state machine and its four states: standing (Waiting), walking an animal to the
// waiting area (Delivering), following a cured animal to pick it up (PickingAnimal), and walking back
// to the spawn point to disappear (Leaving).
#include "hospital/core/states/StateBehaviour.h"
#include "hospital/core/states/StateMachineController.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tarvel {

class AnimalBehaviour;
class VisitorBehaviour;

// Disabled has no behaviour class among the states below.
enum class VisitorState : int { Disabled = 0, Waiting = 1, Delivering = 2, PickingAnimal = 3, Leaving = 4 };

class VisitorStateMachineController : public StateMachineController<VisitorBehaviour, VisitorState> {
public:
    using State = VisitorState;

protected:
    void RegisterStates() override;
};

class VisitorStateBehaviour : public StateBehaviour<VisitorStateMachineController> {
public:
    using StateBehaviour::StateBehaviour;

protected:
    // Looked up through the controller on each call with no null check, so stateMachineController
    // must be set before a state uses it.
    VisitorBehaviour* Visitor() const { return stateMachineController->ParentBehaviour(); }
};

class VisitorWaitingStateBehaviour : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateRegistered() override {}
    void OnStateActivated() override;
    void OnStateDisabled() override {}
    void Tick() override {}
};

class VisitorDeliveringStateBehaviour : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateRegistered() override;
    void OnStateActivated() override;
    void OnStateDisabled() override {}
    void OnBodyEntered(engine::Collider* other) override;
    void OnBodyLeft(engine::Collider* other) override;
    void Tick() override {}

private:
    engine::Transform* transform = nullptr;  // the visitor's own
    // Held by value, which is why TweenCase.h is included while Transform is only forward
    // declared.
    engine::TweenCase rotationTweenCase;
};

class VisitorPickingAnimalStateBehaviour : public VisitorStateBehaviour {
public:
    static constexpr float PATH_RECALCULATION_DELAY = 0.3f;
    static constexpr const char* kHeartParticle = "Heart";
    static int HEART_PARTICLE_HASH();

    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateRegistered() override;
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Tick() override;

    // Stores the pointer and nothing else: isAnimalPicked and the path timer keep their values
    // when the animal is swapped.
    void SetAnimal(AnimalBehaviour* animal) { animalBehaviour = animal; }
    AnimalBehaviour* Animal() const { return animalBehaviour; }
    bool IsAnimalPicked() const { return isAnimalPicked; }

private:
    void RecalculatePath();
    void PickUp();

    // A plain pointer: it neither keeps the animal alive nor turns null when the animal is
    // destroyed.
    AnimalBehaviour* animalBehaviour = nullptr;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Transform* transform = nullptr;  // the visitor's own
    float pathRecalculationTime = 0.0f;
    bool isAnimalPicked = false;
};

class VisitorLeavingStateBehaviour : public VisitorStateBehaviour {
public:
    using VisitorStateBehaviour::VisitorStateBehaviour;
    void OnStateRegistered() override {}
    // With no fields and an empty Tick, this state does not poll for arrival itself.
    void OnStateActivated() override;
    void OnStateDisabled() override {}
    void Tick() override {}
};

}  // namespace Tarvel
