#pragma once
// A hired helper working one zone on its own: carries waiting animals to free tables that accept
// them, and fetches from the zone's dispensers the item a sick animal on a table needs. Driven by a
// six-state machine; shares the work with the player and other nurses through busy reservations on
// animals and tables. Carries animals and items in a CarrierStack as the player does.
#include <memory>
#include <vector>

#include "hospital/core/carrier/CarrierStack.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/records/AnimatorHashes.h"
#include "hospital/core/zones/IZoneContent.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tarvel {

class NurseStateMachineController;
class TableBehaviour;
class Zone;

class NurseBehaviour : public engine::Component,
                       public IAnimalCarrying,
                       public IItemCarrying,
                       public IAnimalHolder,
                       public IZoneNurse {
public:
    static constexpr int MAX_ITEMS_AMOUNT = 2;
    static constexpr int MAX_ANIMALS_AMOUNT = 5;
    static constexpr int IDLE_HASH = AnimatorHashes::kIdle;
    static constexpr int RUN_HASH = AnimatorHashes::kRun;
    static constexpr int MOVEMENT_MULTIPLIER_HASH = AnimatorHashes::kMovementMultiplier;

    // Editor data.
    engine::Ref<engine::Animator> visitorAnimator;
    engine::Transform* carryingContainer = nullptr;  // a child of the same object

    NurseBehaviour();
    ~NurseBehaviour() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // IZoneNurse: a fresh life for this zone, empty-handed, in Waiting; movement values from the
    // current nurse speed upgrade.
    void Initialise(Tarvel::Zone* zone) override;
    void RecalculateSpeed() override { RecalculateMoveSpeed(); }
    void RecalculateMoveSpeed();

    void SetTargetPosition(const engine::Vector3& target);
    void StopMovement();
    void EnableHands(float duration) { carrier.EnableHands(duration); }
    void DisableHands(float duration) { carrier.DisableHands(duration); }

    // IAnimalCarrying
    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return carrier.IsAnimalCarrying(); }
    bool IsAnimalPickupAllowed() override { return carrier.AnimalsAmount() < MAX_ANIMALS_AMOUNT; }
    AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override { return AddAnimal(animal); }
    AnimalStorageCase* AddAnimal(Tarvel::AnimalBehaviour* animal) { return carrier.AddAnimal(animal); }
    // The topmost landed animal of an allowed type.
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) override {
        return carrier.GetAnimal(allowedAnimalTypes);
    }
    void RemoveAnimal(Tarvel::AnimalBehaviour* animal) override { carrier.RemoveAnimal(animal); }
    void DropAnimals(bool disableHands) { carrier.DropAnimals(disableHands); }

    // IItemCarrying
    bool HasItem(Item::Type itemType) override { return carrier.HasItem(itemType); }
    ItemStorageCase* AddItem(Item::Type itemType) override;
    void RemoveItem(Item::Type itemType) override { carrier.RemoveItem(itemType); }
    bool HasFreeSpace() override { return carrier.ItemsAmount() < MAX_ITEMS_AMOUNT; }
    void RemoveItems(bool disableHands) { carrier.RemoveItems(disableHands); }
    // The top item's type, or None when empty.
    Item::Type GetItem() const { return carrier.TopItem(); }

    // IAnimalHolder: someone took an animal out of this nurse's arms.
    Tarvel::AnimalBehaviour* AnimalBehaviour() override { return carrier.CarryingAnimal(); }
    // The nurse never hands itself out as an animal's holder; should a carrier still take an animal
    // from its stack, the animal simply leaves the stack (the nurse goes on working).
    void OnAnimalPicked(Tarvel::AnimalBehaviour* animal) override { carrier.ReleaseAnimal(animal); }

    // The table animal this nurse reserved for its item and has not cured yet, while it still lies
    // on its table uncured: the nurse comes back to it, as nobody else will while it is reserved.
    Tarvel::AnimalBehaviour* ReservedAnimal() const;
    void SetReservedAnimal(Tarvel::AnimalBehaviour* animal) { reservedAnimal = animal; }

    // A free, open table that takes one of the carried (landed) animals, chosen uniformly; null if none.
    TableBehaviour* GetRandomFreeTableForCarriedAnimal() const;
    bool HasFreeTableForCarriedAnimal() const { return GetRandomFreeTableForCarriedAnimal() != nullptr; }
    // Some carried animal has finished flying onto the stack.
    bool HasLandedAnimal() const { return carrier.HasLandedAnimal(); }

    int CarryingAnimalsAmount() const { return carrier.AnimalsAmount(); }
    const std::vector<AnimalStorageCase>& CarryingAnimalsList() const { return carrier.Animals(); }
    float CarryingAnimalsHeight() const { return carrier.AnimalsHeight(); }
    bool IsItemCarrying() const { return carrier.IsItemsCarrying(); }
    int CarryingItemsAmount() const { return carrier.ItemsAmount(); }
    const std::vector<ItemStorageCase>& CarryingItemsList() const { return carrier.Items(); }
    engine::Animator* VisitorAnimator() const;
    engine::NavMeshAgent* NavMeshAgent() const;
    Tarvel::Zone* Zone() const { return zone; }
    NurseStateMachineController* StateMachine() const { return nurseStateMachineController.get(); }
    bool IsHandEnabled() const { return carrier.Hands().IsEnabled(); }
    bool IsMoving() const { return isMoving; }

private:
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    // The stacks on holders of the nurse's own, parented to them, and the arms.
    CarrierStack carrier;
    // Kept so that choosing a table allocates nothing once they have grown; no callback runs while filled.
    mutable std::vector<Animal::Type> carriedTypesScratch;
    mutable std::vector<TableBehaviour*> tableCandidatesScratch;
    engine::Vector3 movementTarget{0.0f};
    bool isMoving = false;
    std::unique_ptr<NurseStateMachineController> nurseStateMachineController;
    Tarvel::Zone* zone = nullptr;
    engine::Ref<engine::Component> zoneRef;
    Tarvel::AnimalBehaviour* reservedAnimal = nullptr;  // pooled, never destroyed while the level runs
    int lifeIndex = 0;
};

}  // namespace Tarvel
