#pragma once
// A visitor as the animal spawner and a cured animal see it: it appears at a position, walks an
// animal to its put-down spot, or comes to take a cured animal home. The visitor's object also
// carries its IAnimalCarrying and IAnimalHolder sides.
#include "platform/core/Math.h"

namespace Tarvel {

class AnimalBehaviour;
class AnimalSpawner;

class IAnimalVisitor {
public:
    virtual ~IAnimalVisitor() = default;
    // Placed at spawnPosition with a fresh state machine, empty-handed; reports to the spawner when
    // it is disabled (AnimalSpawner::OnVisitorDisabled).
    virtual void Initialise(AnimalSpawner* animalSpawner, const engine::Vector3& spawnPosition) = 0;
    virtual void SetPlacePosition(const engine::Vector3& placePosition) = 0;
    // Walks its carried animal to the place position (once the navigation mesh exists).
    virtual void StartDelivering() = 0;
    // Comes to pick up a cured animal and leaves with it.
    virtual void TakeAnimal(AnimalBehaviour* animal) = 0;
};

}  // namespace Tarvel
