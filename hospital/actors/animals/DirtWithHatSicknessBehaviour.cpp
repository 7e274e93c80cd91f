/*
 * Adds a hat to the dirt look: it goes onto the animal after the base look is active, and back
 * under the look object before CommonCureSteps hides that object.
 */
#include "hospital/actors/animals/DirtWithHatSicknessBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void DirtWithHatSicknessBehaviour::Activate(AnimalBehaviour* animal) {
    DirtSicknessBehaviour::Activate(animal);
    if (animal) {
        hat.Attach(hatObject.Get(), animal->transform());
    }
}

void DirtWithHatSicknessBehaviour::DisableSickness() {
    hat.Detach(hatObject.Get(), transform());
    CommonCureSteps();
}

}  // namespace Tarvel
