#pragma once
// The look of a sickness on an animal: a pooled object parented to the sick animal while it is ill.
// The base only remembers the animal; the looks (dirt, infection, with a hat, frozen in ice) draw it.
#include "platform/scene/Component.h"

namespace Tarvel {

class AnimalBehaviour;

class SicknessBehaviour : public engine::Component {
public:
    // Editor data: extra height the look adds to the animal in a carrier's stack.
    float extraCarryingHeight = 0.0f;

    float ExtraCarryingHeight() const { return extraCarryingHeight; }
    AnimalBehaviour* Animal() const { return animalBehaviour; }

    // The look is shown on this animal (already parented to it and active).
    virtual void Activate(AnimalBehaviour* animal) { animalBehaviour = animal; }
    // The animal is cured or released: the look takes itself off and returns to its pool.
    virtual void DisableSickness() {}

protected:
    AnimalBehaviour* animalBehaviour = nullptr;
};

}  // namespace Tarvel
