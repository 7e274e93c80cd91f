#pragma once
// One sickness record: the item that cures it, its looks per animal type and the effect played on
// cure. The look pools and the particle hash are filled when the sickness database starts.
#include <memory>
#include <string>
#include <vector>

#include "hospital/core/records/Animal.h"
#include "hospital/core/records/Item.h"
#include "hospital/core/records/SicknessType.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class Pool;
class SicknessBehaviour;

class Sickness {
public:
    // The alternative looks of this sickness on one animal type.
    struct AnimalBehaviourCase {
        Animal::Type animalType = Animal::Type::Cat_01;
        std::vector<engine::Template> sicknessBehaviours;  // look objects carrying a SicknessBehaviour
        std::shared_ptr<Tarvel::Pool> pool;                // built at start
    };

    Tarvel::SicknessType sicknessType = Tarvel::SicknessType::Dirt;
    Item::Type requiredItem = Item::Type::None;
    std::vector<AnimalBehaviourCase> sicknessBehavioursOverride;
    engine::Template sicknessParticleObject;  // effect played on cure
    int particleHash = 0;                     // set at start

    Tarvel::SicknessType SicknessType() const { return sicknessType; }
    Item::Type RequiredItem() const { return requiredItem; }
    int ParticleHash() const { return particleHash; }
    // The first case for that animal type, or null.
    const AnimalBehaviourCase* FindCase(Animal::Type animalType) const;

    // Builds each case's pool of looks (every look equally likely) and registers the cure effect
    // under the sickness and item names joined ("DirtSoap").
    void Initialise();
    // An active look of this sickness for the animal type, from the first matching case; null, with
    // a log line, when the sickness has no look for it.
    SicknessBehaviour* GetSicknessBehaviour(Animal::Type animalType) const;
    // The name the cure effect is registered under.
    std::string ParticleName() const;
};

}  // namespace Tarvel
