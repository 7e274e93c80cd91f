#pragma once
// A fever that shows as the animal frozen in a block of ice: it cannot walk or move its limbs until
// the pill cures it.
#include "hospital/actors/animals/DirtSicknessBehaviour.h"
#include "hospital/actors/animals/SicknessBehaviourAttachment.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class IceSicknessBehaviour : public DirtSicknessBehaviour {
public:
    // Editor data: a child of the look object.
    engine::Ref<engine::GameObject> iceObject;

    void Activate(AnimalBehaviour* animal) override;
    void DisableSickness() override;

private:
    SicknessBehaviourAttachment ice;
};

}  // namespace Tarvel
