/*
 * Adds a hat to the infection look: attached once the base look is active, and returned to the
 * look object before CommonCureSteps releases and hides that object.
 */
#include "hospital/actors/animals/InfectionWithHatSicknessBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void InfectionWithHatSicknessBehaviour::Activate(AnimalBehaviour* animal) {
    InfectionSicknessBehaviour::Activate(animal);
    if (animal) {
        hat.Attach(hatObject.Get(), animal->transform());
    }
}

void InfectionWithHatSicknessBehaviour::DisableSickness() {
    hat.Detach(hatObject.Get(), transform());
    CommonCureSteps();
}

}  // namespace Tarvel
