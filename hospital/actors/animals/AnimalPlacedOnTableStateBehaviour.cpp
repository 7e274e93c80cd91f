/*
 * Cures the animal when a player who passes CanBeCured enters its trigger; other bodies are
 * ignored.
 */
#include "hospital/actors/animals/AnimalPlacedOnTableStateBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/carrier/PlayerColliders.h"
#include "hospital/core/effects/HospitalSounds.h"

namespace Tarvel {

void AnimalPlacedOnTableStateBehaviour::OnBodyEntered(engine::Collider* other) {
    IItemCarrying* carrier = PlayerComponentOf<IItemCarrying>(other);
    // Checked before the sound, so a player without the right item causes neither sound nor cure.
    if (carrier && Animal()->CanBeCured(carrier)) {
        HospitalSounds::Play(HospitalSounds::kAnimalCure);
        Animal()->CureAnimal(carrier);
    }
}

}  // namespace Tarvel
