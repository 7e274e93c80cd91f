#pragma once
// One animal record: its type, scene template, the height it takes in a carrier's stack and the reward
// it pays when cured. Kept in core because tables and sicknesses key on its type.
#include <memory>
#include <string_view>

#include "hospital/core/records/Currency.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class Pool;

class Animal {
public:
    enum class Type : int { Cat_01 = 0, Cat_02 = 1, Cat_03 = 2, Cat_04 = 3, Cat_05 = 4 };

    Type animalType = Type::Cat_01;
    engine::Template templateObject;  // carries an AnimalBehaviour
    float carryingHeight = 0.0f;
    Currency::Type rewardType = Currency::Type::Money;
    int rewardAmount = 0;
    std::shared_ptr<Tarvel::Pool> pool;  // built at start

    Type AnimalType() const { return animalType; }
    const engine::Template& TemplateObject() const { return templateObject; }
    float CarryingHeight() const { return carryingHeight; }
    Currency::Type RewardType() const { return rewardType; }
    int RewardAmount() const { return rewardAmount; }
    Tarvel::Pool* Pool() const { return pool.get(); }

    // Builds the pool of this animal's objects: named after the template, empty at first, growing.
    void Initialise();
};

std::string_view EnumName(Animal::Type type);
bool TryParseEnum(std::string_view name, Animal::Type& out);

}  // namespace Tarvel
