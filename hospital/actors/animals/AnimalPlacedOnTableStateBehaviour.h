#pragma once
// Lying on a table: cured when a player carrying the required item steps near.
#include "hospital/actors/animals/AnimalStateBehaviour.h"

namespace Tarvel {

class AnimalPlacedOnTableStateBehaviour : public AnimalStateBehaviour {
public:
    using AnimalStateBehaviour::AnimalStateBehaviour;

    void OnBodyEntered(engine::Collider* other) override;
};

}  // namespace Tarvel
