/*
 * Turns a sickness record into usable looks and a cure effect. Initialise must run first: it
 * builds one pool per animal case and registers the effect, and GetSicknessBehaviour then draws
 * active looks from those pools.
 */
#include "hospital/core/sickness/Sickness.h"

#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolSettings.h"
#include "hospital/core/sickness/SicknessBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {
namespace {
// Shared by every look, so none is favoured over another.
constexpr int kLookWeight = 10;
}

// When an animal type is listed twice, the earlier case wins. The pointer leads into the vector,
// so it must not be kept across changes to the list.
const Sickness::AnimalBehaviourCase* Sickness::FindCase(Animal::Type animalType) const {
    for (const auto& c : sicknessBehavioursOverride) {
        if (c.animalType == animalType) {
            return &c;
        }
    }
    return nullptr;
}

std::string Sickness::ParticleName() const {
    return std::string(EnumName(sicknessType)) + std::string(EnumName(requiredItem));
}

void Sickness::Initialise() {
    for (AnimalBehaviourCase& c : sicknessBehavioursOverride) {
        std::vector<Pool::MultiPoolTemplate> looks;
        for (const engine::Template& look : c.sicknessBehaviours) {
            looks.emplace_back(look, kLookWeight, false);
        }
        c.pool = std::make_shared<Tarvel::Pool>(PoolSettings(std::string(EnumName(c.animalType)), looks, 0, true));
        c.pool->Initialize();
    }
    particleHash = ParticlesController::RegisterParticle(ParticleName(), sicknessParticleObject);
}

SicknessBehaviour* Sickness::GetSicknessBehaviour(Animal::Type animalType) const {
    const AnimalBehaviourCase* c = FindCase(animalType);
    if (!c) {
        engine::Log::Error("Sickness with type " + std::string(EnumName(sicknessType)) + " for " +
                           std::string(EnumName(animalType)) + " is missing!");
        return nullptr;
    }
    // The case exists but its pool does not, which means Initialise has not run on this record.
    if (!c->pool) {
        engine::Log::Error("Sickness with type " + std::string(EnumName(sicknessType)) + " for " +
                           std::string(EnumName(animalType)) + " has no looks ready (the sickness is not initialised).");
        return nullptr;
    }
    engine::GameObject* object = c->pool->GetPooledObject(true);
    if (!object) {
        return nullptr;
    }
    SicknessBehaviour* look = object->GetComponent<SicknessBehaviour>();
    if (!look) {
        engine::Log::Error("Sickness look " + object->Name() + " carries no sickness behaviour.");
        // The pool handed the object out active, so it is switched off again rather than left
        // showing; the caller gets null.
        object->SetActive(false);
    }
    return look;
}

}  // namespace Tarvel
