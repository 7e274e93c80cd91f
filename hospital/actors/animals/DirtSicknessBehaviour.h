#pragma once
// Dirt on an animal: a grimy coat (its material) and a cloud of specks around it. Also the base of the
// other coat-and-particles looks, which share how they are shown and cured.
#include "hospital/core/sickness/SicknessBehaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"

namespace engine {
class ParticleSystem;
}

namespace Tarvel {

class DirtSicknessBehaviour : public SicknessBehaviour {
public:
    // Editor data.
    engine::Ref<engine::ParticleSystem> sicknessParticleSystem;
    engine::MaterialPtr sicknessMaterial;

    void Activate(AnimalBehaviour* animal) override;
    void DisableSickness() override;

protected:
    // Cure effect at the look, normal coat back, particles off, look released, animal forgotten.
    void CommonCureSteps();
};

}  // namespace Tarvel
