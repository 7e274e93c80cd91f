#pragma once
// A hired helper working one zone on its own: carries waiting animals to free tables that accept
// them, and fetches from the zone's dispensers the item a sick animal on a table needs. Driven by a
// six-state machine; shares the work with the player and other nurses through busy reservations on
// animals and tables. Carries animals and items in stacks like the player does.
#include <memory>
#include <vector>

#include "hospital/core/carrier/AnimalStorageCase.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IAnimalHolder.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/carrier/ItemStorageCase.h"
#include "hospital/core/zones/IZoneContent.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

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
    static int IDLE_HASH();
    static int RUN_HASH();
    static int MOVEMENT_MULTIPLIER_HASH();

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
    void EnableHands(float duration);
    void DisableHands(float duration);

    // IAnimalCarrying
    engine::Transform* Transform() override { return transform(); }
    bool IsAnimalCarrying() override { return isAnimalCarrying; }
    bool IsAnimalPickupAllowed() override { return carryingAnimalsAmount < MAX_ANIMALS_AMOUNT; }
    AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override { return AddAnimal(animal); }
    AnimalStorageCase* AddAnimal(Tarvel::AnimalBehaviour* animal);
    // The topmost landed animal of an allowed type.
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) override;
    void RemoveAnimal(Tarvel::AnimalBehaviour* animal) override;
    void DropAnimals(bool disableHands);

    // IItemCarrying
    bool HasItem(Item::Type itemType) override;
    ItemStorageCase* AddItem(Item::Type itemType) override;
    void RemoveItem(Item::Type itemType) override;
    bool HasFreeSpace() override { return carryingItemsAmount < MAX_ITEMS_AMOUNT; }
    void RemoveItems(bool disableHands);
    // The top item's type, or None when empty.
    Item::Type GetItem() const;

    // IAnimalHolder: someone took an animal out of this nurse's arms.
    Tarvel::AnimalBehaviour* AnimalBehaviour() override { return carryingAnimal; }
    void OnAnimalPicked(Tarvel::AnimalBehaviour* animal) override;

    // The table animal this nurse reserved for its item and has not cured yet, while it still lies
    // on its table uncured: the nurse comes back to it, as nobody else will while it is reserved.
    Tarvel::AnimalBehaviour* ReservedAnimal() const;
    void SetReservedAnimal(Tarvel::AnimalBehaviour* animal) { reservedAnimal = animal; }

    // A free, open table that takes one of the carried (landed) animals, chosen uniformly; null if none.
    TableBehaviour* GetRandomFreeTableForCarriedAnimal() const;
    bool HasFreeTableForCarriedAnimal() const { return GetRandomFreeTableForCarriedAnimal() != nullptr; }
    // Some carried animal has finished flying onto the stack.
    bool HasLandedAnimal() const;

    int CarryingAnimalsAmount() const { return carryingAnimalsAmount; }
    const std::vector<AnimalStorageCase>& CarryingAnimalsList() const { return carryingAnimalsList; }
    float CarryingAnimalsHeight() const { return carryingAnimalsHeight; }
    bool IsItemCarrying() const { return isItemsCarrying; }
    int CarryingItemsAmount() const { return carryingItemsAmount; }
    const std::vector<ItemStorageCase>& CarryingItemsList() const { return carryingItemsList; }
    engine::Animator* VisitorAnimator() const;
    engine::NavMeshAgent* NavMeshAgent() const;
    Tarvel::Zone* Zone() const { return zone; }
    NurseStateMachineController* StateMachine() const { return nurseStateMachineController.get(); }
    bool IsHandEnabled() const { return isHandEnabled; }
    bool IsMoving() const { return isMoving; }

private:
    engine::GameObject* TakeStorageHolder();
    void RegroupAnimals();
    void RestackItems();
    void SetHandsWeight(float from, float to, float duration, bool enabled);

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    bool isAnimalCarrying = false;
    Tarvel::AnimalBehaviour* carryingAnimal = nullptr;
    int carryingAnimalsAmount = 0;
    std::vector<AnimalStorageCase> carryingAnimalsList;
    // Kept so that choosing a table allocates nothing once they have grown; no callback runs while filled.
    mutable std::vector<Animal::Type> carriedTypesScratch;
    mutable std::vector<TableBehaviour*> tableCandidatesScratch;
    float carryingAnimalsHeight = 0.0f;
    bool isHandEnabled = false;
    engine::TweenCase handTweenCase;
    int handLayerHash = -1;
    engine::Vector3 movementTarget{0.0f};
    bool isMoving = false;
    bool isItemsCarrying = false;
    float carryingItemsHeight = 0.0f;
    int carryingItemsAmount = 0;
    std::vector<ItemStorageCase> carryingItemsList;
    std::unique_ptr<NurseStateMachineController> nurseStateMachineController;
    Tarvel::Zone* zone = nullptr;
    engine::Ref<engine::Component> zoneRef;
    std::vector<engine::Ref<engine::GameObject>> storageHolders;
    Tarvel::AnimalBehaviour* reservedAnimal = nullptr;  // pooled, never destroyed while the level runs
    int lifeIndex = 0;
};

}  // namespace Tarvel
