/*
 * Shared trigger handling for the animal states: a player's entry either puts a waiting indicator
 * on the animal or raises OnCarrierFull, and a player's exit removes the indicator.
 */
#include "hospital/actors/animals/AnimalStateBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/PlayerColliders.h"

namespace Tarvel {

bool AnimalStateBehaviour::IsPlayer(engine::Collider* other) {
    return PlayerComponentOf<engine::Component>(other) != nullptr;
}

void AnimalStateBehaviour::StartPickUpTimer(engine::Collider* other) {
    IAnimalCarrying* carrier = PlayerComponentOf<IAnimalCarrying>(other);
    // Null for a body that offers no player carrier, so it neither starts a timer nor raises the
    // event.
    if (!carrier) {
        return;
    }
    if (carrier->IsAnimalPickupAllowed()) {
        Animal()->CreateWaitingIndicator(carrier);
    } else {
        AnimalBehaviour::OnCarrierFull().Invoke(carrier);
    }
}

void AnimalStateBehaviour::CancelPickUpTimer(engine::Collider* other) {
    if (IsPlayer(other)) {
        Animal()->DestroyWaitingIndicator();
    }
}

}  // namespace Tarvel
