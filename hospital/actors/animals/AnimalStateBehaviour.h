#pragma once
// Base of the animal's six states: reaches the animal through its machine and shares the pick-up
// timer reaction to a carrier stepping in and out of the animal's trigger.
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/core/states/StateBehaviour.h"

namespace Tarvel {

class AnimalBehaviour;

class AnimalStateBehaviour : public StateBehaviour<AnimalStateMachineController> {
public:
    using StateBehaviour::StateBehaviour;

    AnimalBehaviour* Animal() const { return stateMachineController->ParentBehaviour(); }

    void OnStateRegistered() override {}
    void OnStateActivated() override {}
    void OnStateDisabled() override {}
    void Tick() override {}

protected:
    // A "Player" body came near: start the pick-up timer, or say the carrier is full.
    void StartPickUpTimer(engine::Collider* other);
    // A "Player" body left: the timer (if any) is cancelled.
    void CancelPickUpTimer(engine::Collider* other);
    static bool IsPlayer(engine::Collider* other);
};

}  // namespace Tarvel
