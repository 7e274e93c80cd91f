#pragma once
// Whoever currently holds an animal (the visitor who brought it, a table, a nurse): told when a
// carrier takes the animal away.
namespace Tarvel {

class AnimalBehaviour;

class IAnimalHolder {
public:
    virtual ~IAnimalHolder() = default;
    virtual Tarvel::AnimalBehaviour* AnimalBehaviour() = 0;
    virtual void OnAnimalPicked(Tarvel::AnimalBehaviour* animal) = 0;
};

}  // namespace Tarvel
