// The members of CarrierStack that handle the animals on the stack: they call on AnimalBehaviour,
// which lives in this room, above the carrier's.
#include <algorithm>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/core/carrier/CarrierStack.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

// Takes the animal onto the stack at once but marks it picked only when its flight lands. Returns
// null, with the stack's animal list untouched, for a null animal or when MakeRoom gives no
// holder. The returned pointer leads into animals, so a later add or erase may leave it dangling;
// use it right away.
AnimalStorageCase* CarrierStack::AddAnimal(AnimalBehaviour* animal) {
    engine::GameObject* holder = animal ? MakeRoom(true) : nullptr;
    if (!holder) {
        return nullptr;
    }
    // AnimalsAmount() is evaluated before the new case exists, so it does not count this animal.
    animals.emplace_back(animal, holder, AnimalsAmount());
    engine::Transform* t = animal->transform();
    t->SetParent(nullptr);
    Flight flight;
    if (settings.turnAnimalsInFlight) {
        flight.turn = engine::Tween::DoRotate(t, holder->transform()->Rotation(), kAnimalFlightDuration);
    }
    const float bulge = static_cast<float>(engine::Random::Range(3, 5));  // 3 or 4
    // The flight belongs to the animal's object: the carrier may be gone when it lands.
    CarrierStack* stack = this;
    // The callback keeps the raw stack pointer next to a reference to its owner, and must test the
    // owner first: the || chain stops there, so a vanished carrier's stack is not read.
    engine::Ref<engine::Component> carrier = ownerRef;
    engine::Ref<engine::GameObject> holderRef(holder);
    engine::Ref<AnimalBehaviour> animalRef(animal);
    // The stack's life number is copied at take-off. If it has changed by the landing, the flight
    // belongs to an earlier life and the landing is ignored.
    const int flightLife = life;
    flight.path = engine::Tween::DoBezierFollow(t, holder->transform(), bulge, 0.0f, kAnimalFlightDuration)
                      .SetEasing(engine::Ease::Type::SineIn)
                      .OnComplete([stack, carrier, holderRef, animalRef, flightLife] {
                          AnimalBehaviour* a = animalRef.Get();
                          engine::GameObject* h = holderRef.Get();
                          if (!carrier || stack->life != flightLife || !a || !h) {
                              return;
                          }
                          // The case is looked up again by animal and holder, because cases may
                          // have been erased or shifted during the flight and an index or pointer
                          // taken at take-off could name another one.
                          for (AnimalStorageCase& c : stack->animals) {
                              if (c.animalBehaviour != a || c.storageObject.Get() != h) {
                                  continue;
                              }
                              engine::Transform* at = a->transform();
                              if (stack->settings.parentToHolders) {
                                  at->SetParent(h->transform(), false);
                                  at->SetLocalPosition(engine::Vector3(0.0f));
                                  at->SetLocalRotation(engine::Quat::identity);
                              } else {
                                  at->SetPositionAndRotation(h->transform()->Position(), h->transform()->Rotation());
                              }
                              // Until this is set, GetAnimal, RemoveAnimal and FollowHolders pass
                              // the case over, so an animal in the air cannot be handed on or
                              // snapped to its holder.
                              c.isPicked = true;
                          }
                      });
    // One flight is pushed for each case, in the same order, which lets StopFlight be called with
    // a case index.
    flights.push_back(flight);

    carryingAnimal = animal;
    animalsHeight += animal->GetCarryingHeight();
    return &animals.back();
}

// Searches from the last added animal down and returns the first that has landed, has a record and
// is of an allowed type. With types A, B, A from the bottom and only B allowed, the top one is
// passed over and the middle one returned. An empty list of types gives null. The animal stays on
// the stack; RemoveAnimal takes it off.
AnimalBehaviour* CarrierStack::GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) const {
    for (auto it = animals.rbegin(); it != animals.rend(); ++it) {
        const AnimalBehaviour* animal = it->animalBehaviour;
        if (!it->isPicked || !animal || !animal->Animal()) {
            continue;
        }
        const Animal::Type type = animal->Animal()->AnimalType();
        if (std::find(allowedAnimalTypes.begin(), allowedAnimalTypes.end(), type) != allowedAnimalTypes.end()) {
            return it->animalBehaviour;
        }
    }
    return nullptr;
}

// Shared by RemoveAnimal and ReleaseAnimal, which both regroup afterwards, since the later cases
// move down one index here. The flight is stopped while caseIndex still names this case. The index
// must be below animals.size(), as it is not checked.
void CarrierStack::EraseAnimal(std::size_t caseIndex) {
    animals[caseIndex].Reset();
    StopFlight(caseIndex);
    animals.erase(animals.begin() + static_cast<std::ptrdiff_t>(caseIndex));
    if (animals.empty()) {
        DisableHands(kHandsDownDuration);
    }
}

bool CarrierStack::RemoveAnimal(AnimalBehaviour* animal) {
    bool removed = false;
    // Testing before decrementing lets the unsigned index count down without wrapping: three cases
    // are visited as 2, 1, 0, and an empty stack runs no pass.
    for (std::size_t i = animals.size(); i-- > 0;) {
        if (!animal || !animals[i].isPicked || animals[i].animalBehaviour != animal) {
            continue;
        }
        animal->transform()->SetParent(nullptr);
        EraseAnimal(i);
        removed = true;
        break;
    }
    // Runs even when nothing matched, so the height and carryingAnimal are recomputed on each
    // call.
    RegroupAnimals();
    return removed;
}

// Unlike RemoveAnimal this also takes an animal still in flight, and it leaves the transform's
// parent as it is. Nothing is regrouped when the animal is not on the stack.
bool CarrierStack::ReleaseAnimal(AnimalBehaviour* animal) {
    for (std::size_t i = 0; i < animals.size(); ++i) {
        if (animals[i].animalBehaviour == animal) {
            EraseAnimal(i);
            RegroupAnimals();
            return true;
        }
    }
    return false;
}

// Replaces the running height that AddAnimal builds up with the one Restack returns, so no error
// can pile up over many adds and removals. A case without an animal counts as height 0.
// carryingAnimal becomes the lowest animal, or null on an empty stack.
void CarrierStack::RegroupAnimals() {
    animalsHeight = Restack(animals, [](const AnimalStorageCase& c) {
        return c.animalBehaviour ? c.animalBehaviour->GetCarryingHeight() : 0.0f;
    });
    carryingAnimal = animals.empty() ? nullptr : animals.front().animalBehaviour;
}

// Throws every animal off, landed or not, to random spots around the owner, then clears the
// bookkeeping in one go instead of regrouping after each. Without an owner the spots lie around
// the world origin.
void CarrierStack::DropAnimals(bool disableHands) {
    const engine::Vector3 from = owner ? owner->transform()->Position() : engine::Vector3(0.0f);
    for (std::size_t i = animals.size(); i-- > 0;) {
        // The pick-up flight has to end before the drop starts, or both tweens would move the same
        // transform.
        StopFlight(i);
        AnimalBehaviour* animal = animals[i].animalBehaviour;
        if (animal) {
            engine::Vector3 offset = engine::Random::insideUnitSphere();
            // With the height removed the offset is horizontal and at most kDropRadius long, so
            // the wanted spot is level with the owner.
            offset.y = 0.0f;
            offset *= kDropRadius;
            engine::Transform* t = animal->transform();
            t->SetParent(nullptr);
            const engine::Vector3 wanted = from + offset;
            // The landing callback holds only the animal's reference and nothing of the stack, so
            // the drop can finish after the carrier is gone; a destroyed animal is skipped.
            engine::Ref<AnimalBehaviour> animalRef(animal);
            engine::Tween::DoBezierMove(t, settings.dropOnReachableFloor ? DropSpot(wanted) : wanted, 3.0f, 0.0f,
                                        kDropFlightDuration)
                .OnComplete([animalRef] {
                    if (AnimalBehaviour* a = animalRef.Get()) a->OnAnimalDropped();
                });
        }
        animals[i].Reset();
    }
    animals.clear();
    flights.clear();
    animalsHeight = 0.0f;
    carryingAnimal = nullptr;
    if (disableHands) {
        DisableHands(kHandsDownDuration);
    }
}

// Copies each holder's world pose onto the animal or item it carries, which is how a load that is
// not parented to its holder keeps up with it. Cases still in flight are left out so that their
// tweens are not overwritten.
void CarrierStack::FollowHolders() {
    for (const AnimalStorageCase& c : animals) {
        engine::GameObject* holder = c.storageObject.Get();
        if (c.isPicked && holder && c.animalBehaviour) {
            c.animalBehaviour->transform()->SetPositionAndRotation(holder->transform()->Position(),
                                                                  holder->transform()->Rotation());
        }
    }
    for (const ItemStorageCase& c : items) {
        engine::GameObject* holder = c.storageObject.Get();
        engine::GameObject* model = c.itemObject.Get();
        if (c.isPicked && holder && model) {
            model->transform()->SetPositionAndRotation(holder->transform()->Position(),
                                                       holder->transform()->Rotation());
        }
    }
}

}  // namespace Tarvel
