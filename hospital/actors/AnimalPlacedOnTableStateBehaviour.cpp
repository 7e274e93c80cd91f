/*
 * Cures the animal when a player's item carrier that CanBeCured accepts enters the trigger; a
 * refused carrier causes neither the sound nor the cure.
 */
#include "hospital/actors/AnimalPlacedOnTableStateBehaviour.h"

#include "hospital/actors/AnimalBehaviour.h"
#include "hospital/core/AudioController.h"
#include "hospital/core/IItemCarrying.h"
#include "hospital/core/PlayerColliders.h"

namespace Tarvel {

void AnimalPlacedOnTableStateBehaviour::OnBodyEntered(engine::Collider* other) {
    IItemCarrying* carrier = PlayerComponentOf<IItemCarrying>(other);
    if (carrier && Animal()->CanBeCured(carrier)) {
        AudioController::PlaySound(AudioController::Sounds().animalCureSound, 1.0f, 1.0f);
        Animal()->CureAnimal(carrier);
    }
}

}  // namespace Tarvel
