/*
 * Shared reactions of the animal's states to a player stepping in or out: a body that resolves to
 * a carrier either gets the animal's waiting indicator or, without room, raises the carrier-full
 * event.
 */
#include "hospital/actors/AnimalStateBehaviour.h"

#include "hospital/actors/AnimalBehaviour.h"
#include "hospital/core/IAnimalCarrying.h"
#include "hospital/core/PlayerColliders.h"

namespace Tarvel {

bool AnimalStateBehaviour::IsPlayer(engine::Collider* other) {
    return PlayerComponentOf<engine::Component>(other) != nullptr;
}

void AnimalStateBehaviour::StartPickUpTimer(engine::Collider* other) {
    IAnimalCarrying* carrier = PlayerComponentOf<IAnimalCarrying>(other);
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
    // Room is not asked about again, so a carrier that filled up meanwhile still drops the
    // indicator.
    if (IsPlayer(other)) {
        Animal()->DestroyWaitingIndicator();
    }
}

}  // namespace Tarvel
