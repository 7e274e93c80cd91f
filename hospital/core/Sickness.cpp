/*
 * Looks up a sickness's override for an animal type; the first match wins, null means none.
 */
#include "hospital/core/Sickness.h"

namespace Tarvel {

const Sickness::AnimalBehaviourCase* Sickness::FindCase(Animal::Type animalType) const {
    for (const auto& c : sicknessBehavioursOverride) {
        if (c.animalType == animalType) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace Tarvel
