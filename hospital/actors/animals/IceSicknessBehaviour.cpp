/*
 * Adds an ice block to the coat-and-particles look and freezes the animal by blocking its movement
 * and switching its animator off; the cure reverses all of it.
 */
#include "hospital/actors/animals/IceSicknessBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void IceSicknessBehaviour::Activate(AnimalBehaviour* animal) {
    DirtSicknessBehaviour::Activate(animal);
    if (!animal) {
        return;
    }
    ice.Attach(iceObject.Get(), animal->transform());
    animal->BlockMovement();
    if (engine::Animator* animator = animal->AnimalAnimator()) {
        animator->SetEnabled(false);
    }
}

void IceSicknessBehaviour::DisableSickness() {
    ice.Detach(iceObject.Get(), transform());
    // Must come before CommonCureSteps, which sets animalBehaviour to null; after it the animal
    // would stay blocked with its animator off.
    if (AnimalBehaviour* animal = animalBehaviour) {
        animal->AllowMovement();
        if (engine::Animator* animator = animal->AnimalAnimator()) {
            animator->SetEnabled(true);
        }
    }
    CommonCureSteps();
}

}  // namespace Tarvel
