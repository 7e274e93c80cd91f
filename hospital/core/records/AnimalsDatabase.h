#pragma once
// The settings asset listing the animal records and the visitor templates.
#include <vector>

#include "hospital/core/records/Animal.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class AnimalsDatabase {
public:
    std::vector<Animal> animals;
    std::vector<engine::Template> visitorTemplates;

    const std::vector<Animal>& Animals() const { return animals; }
    std::vector<Animal>& Animals() { return animals; }
    const std::vector<engine::Template>& VisitorTemplates() const { return visitorTemplates; }
};

}  // namespace Tarvel
