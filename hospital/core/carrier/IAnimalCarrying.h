#pragma once
// Something that carries sick animals: the player, nurses and visitors. Animals put themselves on it
// and tables take them off it.
#include <vector>

#include "hospital/core/records/Animal.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class AnimalBehaviour;
class AnimalStorageCase;

class IAnimalCarrying {
public:
    virtual ~IAnimalCarrying() = default;
    virtual engine::Transform* Transform() = 0;
    virtual bool IsAnimalCarrying() = 0;
    virtual AnimalStorageCase* CarryAnimal(AnimalBehaviour* animal) = 0;
    // The carried animal to hand over, of one of the allowed types (tried in order); none when none fits.
    virtual AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) = 0;
    virtual void RemoveAnimal(AnimalBehaviour* animal) = 0;
    virtual bool IsAnimalPickupAllowed() = 0;
};

}  // namespace Tarvel
