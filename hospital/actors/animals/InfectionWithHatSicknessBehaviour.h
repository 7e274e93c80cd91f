#pragma once
// An infection with a hat (a warm woolly cap): the infection look plus a hat riding on the animal.
#include "hospital/actors/animals/InfectionSicknessBehaviour.h"
#include "hospital/actors/animals/SicknessBehaviourAttachment.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class InfectionWithHatSicknessBehaviour : public InfectionSicknessBehaviour {
public:
    // Editor data: a child of the look object.
    engine::Ref<engine::GameObject> hatObject;

    void Activate(AnimalBehaviour* animal) override;
    void DisableSickness() override;

private:
    SicknessBehaviourAttachment hat;
};

}  // namespace Tarvel
