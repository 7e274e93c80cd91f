#pragma once
// The animal's state machine: carried in, waiting, returning after a drop, picked, on a table and
// leaving with its visitor. Disabled has no state object.
#include "hospital/core/states/StateMachineController.h"

namespace Tarvel {

class AnimalBehaviour;

enum class AnimalState : int {
    Disabled = 0,
    Carrying = 1,
    Waiting = 2,
    ReturnToWaiting = 3,
    Picked = 4,
    PlacedOnTable = 5,
    Leaving = 6,
};

class AnimalStateMachineController : public StateMachineController<AnimalBehaviour, AnimalState> {
public:
    using State = AnimalState;

protected:
    void RegisterStates() override;
};

}  // namespace Tarvel
