#pragma once
// What a carrier holds in its arms: a stack of remedy items or a stack of animals, never both, each
// thing on a holder object stacked under the carrier's container, with the arms raised while it
// carries anything. The player and the nurses carry through one each; their differences are its
// settings. The members that handle animals live in hospital/actors/animals/CarrierStackAnimals.cpp.
#include <vector>

#include "hospital/core/carrier/AnimalStorageCase.h"
#include "hospital/core/carrier/CarrierHands.h"
#include "hospital/core/carrier/ItemStorageCase.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/records/Item.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

class AnimalBehaviour;
class Pool;

class CarrierStack {
public:
    static constexpr float kHandsDownDuration = 0.3f;  // emptying a stack lowers the arms over this
    static constexpr float kAnimalFlightDuration = 0.5f;
    static constexpr float kDropFlightDuration = 0.3f;
    static constexpr float kDropRadius = 5.0f;

    struct Settings {
        // Carried things become children of their holders. Otherwise they stay free and the carrier
        // calls FollowHolders each frame, which is cheaper than parenting them to an animated model.
        bool parentToHolders = false;
        float itemGrowDuration = 0.1f;      // a new item's model grows from nothing over this time
        bool turnAnimalsInFlight = false;   // a flying animal turns to its holder's rotation on the way
        bool dropOnReachableFloor = false;  // a thrown animal lands on floor the carrier can walk to
    };

    // The carrier's component (tweens and the flights' landings are bound to it) and its settings.
    // Holders come from `holderPool` when given (asked each time, as the pool may be replaced), else
    // the stack makes its own and keeps them.
    void Initialise(engine::Component* owner, const Settings& settings, Pool* (*holderPool)() = nullptr);
    // Where the stack stands: holders are its children. Null: the carrier's own transform.
    void SetContainer(engine::Transform* container);
    engine::Transform* Container() const;
    // Forgets what was carried (a fresh life): the holders are left as they are, and flights still
    // under way land nowhere.
    void Clear();
    // Flights still under way land nowhere (the carrier's life ended).
    void EndLife() { ++life; }
    // Stops every flight where it is (the carrier is going away).
    void StopFlights();

    CarrierHands& Hands() { return hands; }
    const CarrierHands& Hands() const { return hands; }
    void EnableHands(float duration);
    void DisableHands(float duration);

    // ---- items ----
    bool IsItemsCarrying() const { return !items.empty(); }
    int ItemsAmount() const { return static_cast<int>(items.size()); }
    const std::vector<ItemStorageCase>& Items() const { return items; }
    float ItemsHeight() const { return itemsHeight; }
    bool HasItem(Item::Type itemType) const;
    // The top item's type; None when empty.
    Item::Type TopItem() const;
    // Throws carried animals first and raises the arms; none when the type has no record (`item`
    // null) or no holder is to be had. Capacity is the caller's check.
    ItemStorageCase* AddItem(Item::Type itemType, const Item* item);
    // The top-most item of that type; the rest is restacked. False when none is carried.
    bool RemoveItem(Item::Type itemType);
    void RemoveItems(bool disableHands);
    void RegroupItems();

    // ---- animals ----
    bool IsAnimalCarrying() const { return !animals.empty(); }
    int AnimalsAmount() const { return static_cast<int>(animals.size()); }
    const std::vector<AnimalStorageCase>& Animals() const { return animals; }
    float AnimalsHeight() const { return animalsHeight; }
    // The bottom animal after a regroup, the last added one after an add.
    AnimalBehaviour* CarryingAnimal() const { return carryingAnimal; }
    bool HasLandedAnimal() const;
    // Makes carried items vanish first and raises the arms; the animal flies onto the stack and is
    // offered (GetAnimal) once it has landed. Capacity is the caller's check.
    AnimalStorageCase* AddAnimal(AnimalBehaviour* animal);
    // The top-most landed animal of one of the allowed types.
    AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) const;
    // Takes a landed animal off (a table or a cure takes it) and regroups; false when it is not there.
    bool RemoveAnimal(AnimalBehaviour* animal);
    // Someone else took the animal, landed or still flying: it leaves the stack as it is.
    bool ReleaseAnimal(AnimalBehaviour* animal);
    // Throws every carried animal to a random spot within kDropRadius of the carrier.
    void DropAnimals(bool disableHands);
    void RegroupAnimals();
    // Where an animal thrown towards `wanted` lands: the nearest floor the carrier could walk to.
    engine::Vector3 DropSpot(const engine::Vector3& wanted) const;

    // ---- holders ----
    // Moves what has landed onto its holder's pose (without parentToHolders, once a frame).
    void FollowHolders();
    // Takes the holders off the container, so they survive the container's model being replaced.
    void DetachHolders();
    // Puts the holders back under the (new) container and restacks both stacks.
    void AttachHolders();

private:
    struct Flight {
        engine::TweenCase path;
        engine::TweenCase turn;
    };

    engine::GameObject* TakeHolder(bool forAnimal);
    // Empties the arms of the other kind, raises them and puts a holder on top of the stack; null
    // (with a log line) when no holder is to be had.
    engine::GameObject* MakeRoom(bool forAnimal);
    void StopFlight(std::size_t caseIndex);
    // Numbers the cases bottom to top and puts each holder on the summed heights below it; the total.
    template <class Case, class HeightOf>
    static float Restack(std::vector<Case>& cases, HeightOf heightOf) {
        float height = 0.0f;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Case& c = cases[i];
            c.index = static_cast<int>(i);
            if (engine::GameObject* holder = c.storageObject.Get()) {
                SetHolderHeight(holder, height);
            }
            height += heightOf(c);
        }
        return height;
    }
    static void SetHolderHeight(engine::GameObject* holder, float height);
    void EraseAnimal(std::size_t caseIndex);

    engine::Component* owner = nullptr;
    engine::Ref<engine::Component> ownerRef;
    Settings settings;
    Pool* (*holderPool)() = nullptr;
    std::vector<engine::Ref<engine::GameObject>> ownHolders;
    engine::Transform* container = nullptr;
    CarrierHands hands;
    int life = 0;

    std::vector<ItemStorageCase> items;
    float itemsHeight = 0.0f;

    std::vector<AnimalStorageCase> animals;
    std::vector<Flight> flights;  // one per carried animal, same order
    float animalsHeight = 0.0f;
    AnimalBehaviour* carryingAnimal = nullptr;  // pooled, never destroyed while carried
};

}  // namespace Tarvel
