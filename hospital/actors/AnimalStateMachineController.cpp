/*
 * Binds each state value except Disabled to the class that runs it, handing every state object
 * this machine, through which it reaches the animal.
 */
#include "hospital/actors/AnimalStateMachineController.h"

#include <memory>

#include "hospital/actors/AnimalCarryingStateBehaviour.h"
#include "hospital/actors/AnimalLeavingStateBehaviour.h"
#include "hospital/actors/AnimalPickedStateBehaviour.h"
#include "hospital/actors/AnimalPlacedOnTableStateBehaviour.h"
#include "hospital/actors/AnimalReturnToWaitingStateBehaviour.h"
#include "hospital/actors/AnimalWaitingStateBehaviour.h"

namespace Tarvel {

// The template argument picks the class and the first argument its key; a mismatched pair would
// still compile and run the wrong behaviour for that state.
void AnimalStateMachineController::RegisterStates() {
    RegisterState<AnimalCarryingStateBehaviour>(State::Carrying, this);
    RegisterState<AnimalWaitingStateBehaviour>(State::Waiting, this);
    RegisterState<AnimalReturnToWaitingStateBehaviour>(State::ReturnToWaiting, this);
    RegisterState<AnimalPickedStateBehaviour>(State::Picked, this);
    RegisterState<AnimalPlacedOnTableStateBehaviour>(State::PlacedOnTable, this);
    RegisterState<AnimalLeavingStateBehaviour>(State::Leaving, this);
}

}  // namespace Tarvel
