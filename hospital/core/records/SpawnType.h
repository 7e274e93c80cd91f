#pragma once
// One entry of a spawner's patient mix: which animal comes, with which sickness.
#include "hospital/core/records/Animal.h"
#include "hospital/core/records/SicknessType.h"

namespace Tarvel {

struct SpawnType {
    Animal::Type animalType = Animal::Type::Cat_01;
    Tarvel::SicknessType sicknessType = Tarvel::SicknessType::Dirt;
};

}  // namespace Tarvel
