#pragma once
// In a visitor's hands: a player coming near may take it from there through the pick-up timer.
#include "hospital/actors/animals/AnimalStateBehaviour.h"

namespace Tarvel {

class AnimalCarryingStateBehaviour : public AnimalStateBehaviour {
public:
    using AnimalStateBehaviour::AnimalStateBehaviour;

    void OnBodyEntered(engine::Collider* other) override;
    void OnBodyLeft(engine::Collider* other) override;
};

}  // namespace Tarvel
