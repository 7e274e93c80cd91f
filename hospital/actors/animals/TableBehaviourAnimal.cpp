// The table's side of handing an animal over: these members of TableBehaviour reach into the animal
// itself (its transform, holder, record), so they live with the animals, above the tables' room.
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

// Takes a fitting animal from the carrier and flies it to the table. Nothing changes when the
// table is occupied, the carrier is null or it offers no animal of an allowed type. The table
// counts as occupied from the take-off, so a second call during the flight is refused.
void TableBehaviour::PlaceAnimal(IAnimalCarrying* carrying, bool playSound) {
    if (isAnimalPlaced || !carrying) {
        return;
    }
    Tarvel::AnimalBehaviour* animal = carrying->GetAnimal(allowedAnimalTypes);
    if (!animal) {
        return;
    }
    carrying->RemoveAnimal(animal);
    isAnimalPlaced = true;
    animalBehaviour = animal;
    // The reference is kept beside the raw pointer because it turns empty when the animal is
    // destroyed; the methods below test it before they follow animalBehaviour.
    animalRef = animal;
    if (Tarvel::Zone* z = zone.Get()) {
        z->AddTableAnimal(animal);
    }

    engine::Transform* body = animal->transform();
    engine::Transform* storage = StorageContainer();
    body->SetParent(nullptr, true);
    engine::Tween::DoRotate(body, storage->Rotation(), kAnimalFlyTime);
    const float bulge = static_cast<float>(engine::Random::Range(3, 5));  // 3 or 4
    // The flight holds references to the two objects and not to the table, so if either is gone at
    // the landing the callback simply ends.
    engine::Ref<engine::GameObject> bodyRef(body->gameObject());
    engine::Ref<engine::GameObject> storageRef(storage->gameObject());
    engine::Tween::DoBezierMove(body, storage->Position(), bulge, 0.0f, kAnimalFlyTime)
        .SetEasing(engine::Ease::Type::SineIn)
        .OnComplete([bodyRef, storageRef] {
            if (!bodyRef || !storageRef) {
                return;
            }
            engine::Transform* landed = bodyRef->transform();
            landed->SetParent(storageRef->transform(), true);
            // The flight aims at the position storage had at take-off. Zeroing the local pose
            // after parenting puts the animal exactly on the container even if that has moved
            // since.
            landed->SetLocalPosition(engine::Vector3(0.0f));
            landed->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        });

    // Without waiting for the landing: the animal shows its item and waits for the cure.
    animal->SetAnimalHolder(this);
    animal->OnAnimalPlacedOnTable(this);
    if (playSound) {
        HospitalSounds::Play(HospitalSounds::kAnimalPlace);
    }
    // A table without a zone is traced with zone -1.
    engine::Trace::Event("animalPlaced", {{"inZone", zone ? zone->ID() : -1}, {"table", id}});
    OnAnimalPlaced()(this);
}

// Traces the cure and then frees the table. The trace comes first because ReleaseCuredAnimal
// clears the animal that the reward is read from. A null character gives empty curer fields, and a
// missing animal or record gives reward 0.
void TableBehaviour::OnAnimalCured(engine::Transform* character) {
    // "by" tells a player's cure from a nurse's (the curer's tag), "curer" one nurse from another.
    engine::GameObject* curer = character ? character->gameObject() : nullptr;
    const Animal* record = animalBehaviour && animalRef ? animalBehaviour->Animal() : nullptr;
    engine::Trace::Event("animalCured", {{"inZone", zone ? zone->ID() : -1},
                                         {"table", id},
                                         {"by", curer ? curer->Tag() : std::string_view("")},
                                         {"curer", curer ? curer->Name() : std::string_view("")},
                                         {"reward", record ? record->RewardAmount() : 0}});
    ReleaseCuredAnimal();
}

// Makes the table free for the next PlaceAnimal. The zone is told while the pointer is still set,
// and only if the animal still exists; the table's own fields are cleared in either case.
void TableBehaviour::ReleaseCuredAnimal() {
    isBusy = false;
    if (Tarvel::Zone* z = zone.Get(); z && animalBehaviour && animalRef) {
        z->RemoveTableAnimal(animalBehaviour);
    }
    isAnimalPlaced = false;
    animalBehaviour = nullptr;
    animalRef = nullptr;
}

// Empty when no animal is placed, when the placed one has been destroyed, or when it has no
// record, so callers need no check of their own before asking.
std::optional<Animal::Type> TableBehaviour::PlacedAnimalType() const {
    if (isAnimalPlaced && animalRef && animalBehaviour->Animal()) {
        return animalBehaviour->Animal()->AnimalType();
    }
    return std::nullopt;
}

}  // namespace Tarvel
