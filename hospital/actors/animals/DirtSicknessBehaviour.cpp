/*
 * Shows a sickness by swapping the animal's material and playing a particle system, and undoes
 * both on cure. Activate passes the animal to the base class first; the cure works from the stored
 * animalBehaviour and clears it at the end. Derived looks take their own pieces off and then call
 * CommonCureSteps.
 */
#include "hospital/actors/animals/DirtSicknessBehaviour.h"

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/sickness/Sickness.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvel {

void DirtSicknessBehaviour::Activate(AnimalBehaviour* animal) {
    SicknessBehaviour::Activate(animal);
    if (animal) {
        animal->SetMaterial(sicknessMaterial);
    }
    if (engine::ParticleSystem* particles = sicknessParticleSystem.Get()) {
        particles->Play();
    }
}

void DirtSicknessBehaviour::DisableSickness() {
    CommonCureSteps();
}

void DirtSicknessBehaviour::CommonCureSteps() {
    AnimalBehaviour* animal = animalBehaviour;
    if (animal) {
        // The burst depends on the sickness record; without one the coat is still reset.
        if (const Sickness* sickness = animal->ActiveSickness()) {
            ParticlesController::PlayParticle(sickness->ParticleHash(), transform()->Position());
        }
        animal->ResetMaterial();
    }
    if (engine::ParticleSystem* particles = sicknessParticleSystem.Get()) {
        particles->Stop();
    }
    transform()->SetParent(nullptr, true);
    gameObject()->SetActive(false);
    // Cleared last because the steps above need it. A repeated cure then finds null and skips the
    // burst and the coat.
    animalBehaviour = nullptr;
}

}  // namespace Tarvel
