#include "hospital/actors/AnimalStateMachineController.h"

#include <memory>

#include "hospital/actors/AnimalCarryingStateBehaviour.h"
#include "hospital/actors/AnimalLeavingStateBehaviour.h"
#include "hospital/actors/AnimalPickedStateBehaviour.h"
#include "hospital/actors/AnimalPlacedOnTableStateBehaviour.h"
#include "hospital/actors/AnimalReturnToWaitingStateBehaviour.h"
#include "hospital/actors/AnimalWaitingStateBehaviour.h"

namespace Tarvel {

void AnimalStateMachineController::RegisterStates() {
    RegisterState(std::make_unique<AnimalCarryingStateBehaviour>(this), State::Carrying);
    RegisterState(std::make_unique<AnimalWaitingStateBehaviour>(this), State::Waiting);
    RegisterState(std::make_unique<AnimalReturnToWaitingStateBehaviour>(this), State::ReturnToWaiting);
    RegisterState(std::make_unique<AnimalPickedStateBehaviour>(this), State::Picked);
    RegisterState(std::make_unique<AnimalPlacedOnTableStateBehaviour>(this), State::PlacedOnTable);
    RegisterState(std::make_unique<AnimalLeavingStateBehaviour>(this), State::Leaving);
}

}  // namespace Tarvel
