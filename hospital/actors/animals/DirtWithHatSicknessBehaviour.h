#pragma once
// Dirt with a hat on the animal's head: the dirt look plus a hat that rides on the animal itself.
#include "hospital/actors/animals/DirtSicknessBehaviour.h"
#include "hospital/actors/animals/SicknessBehaviourAttachment.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class DirtWithHatSicknessBehaviour : public DirtSicknessBehaviour {
public:
    // Editor data: a child of the look object.
    engine::Ref<engine::GameObject> hatObject;

    void Activate(AnimalBehaviour* animal) override;
    void DisableSickness() override;

private:
    SicknessBehaviourAttachment hat;
};

}  // namespace Tarvel
