#pragma once
// Carried by the player or a nurse: standing still in their stack.
#include "hospital/actors/animals/AnimalStateBehaviour.h"

namespace Tarvel {

class AnimalPickedStateBehaviour : public AnimalStateBehaviour {
public:
    using AnimalStateBehaviour::AnimalStateBehaviour;

    void OnStateActivated() override;
};

}  // namespace Tarvel
