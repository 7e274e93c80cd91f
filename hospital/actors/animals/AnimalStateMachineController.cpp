/*
 * Ties six of the seven AnimalState values to the behaviour class that runs each, and hands every
 * behaviour this machine, through which it reaches its animal.
 */
#include "hospital/actors/animals/AnimalStateMachineController.h"

#include <memory>

#include "hospital/actors/animals/AnimalCarryingStateBehaviour.h"
#include "hospital/actors/animals/AnimalLeavingStateBehaviour.h"
#include "hospital/actors/animals/AnimalPickedStateBehaviour.h"
#include "hospital/actors/animals/AnimalPlacedOnTableStateBehaviour.h"
#include "hospital/actors/animals/AnimalReturnToWaitingStateBehaviour.h"
#include "hospital/actors/animals/AnimalWaitingStateBehaviour.h"

namespace Tarvel {

// A state added to the enum needs its own line here before it has a behaviour to run. Disabled (0)
// gets none, so no Tick or trigger code of these classes belongs to it.
void AnimalStateMachineController::RegisterStates() {
    RegisterState<AnimalCarryingStateBehaviour>(State::Carrying, this);
    RegisterState<AnimalWaitingStateBehaviour>(State::Waiting, this);
    RegisterState<AnimalReturnToWaitingStateBehaviour>(State::ReturnToWaiting, this);
    RegisterState<AnimalPickedStateBehaviour>(State::Picked, this);
    RegisterState<AnimalPlacedOnTableStateBehaviour>(State::PlacedOnTable, this);
    RegisterState<AnimalLeavingStateBehaviour>(State::Leaving, this);
}

}  // namespace Tarvel
