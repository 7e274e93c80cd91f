#pragma once
// A sick animal (a cat): brought in by a visitor, waiting and wandering in its zone, picked up by the
// player or a nurse, laid on a table, cured by the item its sickness needs, then led home. Its six-state
// machine decides what it does each frame and when a carrier steps into its trigger.
#include <memory>
#include <vector>

#include "hospital/core/records/Animal.h"
#include "hospital/core/records/AnimatorHashes.h"
#include "hospital/core/records/Item.h"
#include "hospital/core/zones/IZoneAnimal.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class NavMeshAgent;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Tarvel {

class AnimalSpawner;
class AnimalStateMachineController;
class IAnimalCarrying;
class IAnimalHolder;
class IAnimalTable;
class IAnimalVisitor;
class IItemCarrying;
class ItemIndicatorBehaviour;
class Sickness;
class SicknessBehaviour;
class WaitingIndicatorBehaviour;
class Zone;

class AnimalBehaviour : public engine::Component, public IZoneAnimal {
public:
    static constexpr float MOVEMENT_SPEED_DEFAULT = 1.8f;
    // How far a cured animal hops off its table, along the way it faces.
    static constexpr float kHopDistance = 4.4f;
    static constexpr float MOVEMENT_SEEED_RUN = 3.5f;
    static constexpr int RUN_HASH = AnimatorHashes::kRun;                       // animator bool "Run"
    static constexpr int MOVEMENT_SPEED_HASH = AnimatorHashes::kMovementSpeed;  // animator float "Movement Speed"
    static const int PARTICLE_HEART_TRAIL_HASH;  // particle "Heart Trail"
    // Offsets of the bubbles above the animal and its table.
    static constexpr engine::Vector3 kWaitingIndicatorOffset{0.0f, 3.0f, 2.0f};
    static constexpr engine::Vector3 kItemIndicatorOffset{0.0f, 5.0f, 2.0f};

    // Editor data.
    engine::Ref<engine::Animator> animalAnimator;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::MaterialPtr defaultMaterial;
    std::vector<engine::MeshRenderer*> rendererScratch;  // kept so that a change of coat allocates nothing
    engine::Ref<engine::Component> outline;  // any component drawn around the animal; toggled by enabling it

    AnimalBehaviour();
    ~AnimalBehaviour() override;

    // Fetches the agent from its own object and switches it off.
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // A new life for a pooled animal: every per-life field reset, a new state machine in Carrying.
    void Initialise(const Tarvel::Animal* animal, Tarvel::Zone* zone, Tarvel::AnimalSpawner* animalSpawner);

    void SetSickness(const Sickness* sickness);
    void DisableSickness();
    // The coat: the body renderer and every renderer of the animal sharing its material.
    void SetMaterial(const engine::MaterialPtr& material);
    void ResetMaterial();

    void AllowMovement();
    void BlockMovement();
    void StartMovement();
    void StopMovement();
    void SetMovementSpeed(float speed);
    // Sends the agent to target; refused (false) while movement is blocked or the agent is off.
    bool SetDestination(const engine::Vector3& target);
    // The walking states' arrival test: agent on, no pending path, within stopping distance, and no
    // path left or nearly standing still.
    bool HasArrived() const;
    const engine::Vector3& Destination() const { return destination; }

    void PickAnimal(IAnimalCarrying* carrying);
    void OnAnimalPlacedOnGround();
    void OnAnimalDropped();
    void OnAnimalPlacedOnTable(IAnimalTable* table);
    void MarkAsBusy();
    bool CanBeCured(IItemCarrying* carrier) const;
    void CureAnimal(IItemCarrying* carrier);
    void OnAnimalCured();
    void FollowVisitor(IAnimalVisitor* visitor);
    void OnAnimalCuredAndPicked() {}
    // The visitor taking it home was disabled: the animal goes back to its pool with it.
    void OnDisabled();

    void CreateWaitingIndicator(IAnimalCarrying* carrying);
    void DestroyWaitingIndicator();
    float GetCarryingHeight() const;
    void SetOutlineState(bool state);
    void SetSpawnPoint(const engine::Vector3& point) { spawnPoint = point; }
    void SetAnimalHolder(IAnimalHolder* holder) { animalHolder = holder; }

    // Read-only state.
    engine::Animator* AnimalAnimator() const;
    engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const;
    engine::Component* Outline() const;
    engine::NavMeshAgent* NavMeshAgent() const;
    const Tarvel::Animal* Animal() const { return animal; }
    Tarvel::Zone* Zone() const { return zone; }
    Tarvel::AnimalSpawner* AnimalSpawner() const { return animalSpawner; }
    const engine::Vector3& SpawnPoint() const { return spawnPoint; }
    bool IsPicked() const { return isPicked; }
    bool IsCured() const { return isCured; }
    bool IsMoving() const { return isMoving; }
    const Sickness* ActiveSickness() const { return activeSickness; }
    SicknessBehaviour* ActiveSicknessBehaviour() const;
    Tarvel::AnimalStateMachineController* AnimalStateMachineController() const {
        return animalStateMachineController.get();
    }
    IAnimalHolder* AnimalHolder() const { return animalHolder; }
    IAnimalTable* TableBehaviour() const { return tableBehaviour; }
    WaitingIndicatorBehaviour* ActiveWaitingIndicator() const;
    ItemIndicatorBehaviour* ItemIndicator() const;
    bool IsMovementAllowed() const { return isMovementAllowed; }

    // IZoneAnimal
    bool IsBusy() const override { return isBusy; }
    Item::Type RequiredItem() const override;

    // Raised when a carrier's pick-up is refused because its stack is full; the player shows its
    // capacity pop-up.
    static engine::Event<IAnimalCarrying*>& OnCarrierFull();
    // Raised when an animal is picked up (with whoever took it: the player, a nurse, a visitor
    // collecting it), laid on a table and cured (the tutorial listens).
    static engine::Event<AnimalBehaviour*, IAnimalCarrying*>& OnPicked();
    static engine::Event<AnimalBehaviour*, IAnimalTable*>& OnPlacedOnTable();
    static engine::Event<AnimalBehaviour*>& OnCured();

private:
    void HopOff();

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    const Tarvel::Animal* animal = nullptr;
    Tarvel::Zone* zone = nullptr;
    Tarvel::AnimalSpawner* animalSpawner = nullptr;
    bool isMoving = false;
    engine::Vector3 spawnPoint{0.0f};
    IAnimalHolder* animalHolder = nullptr;
    bool isPicked = false;
    engine::Ref<WaitingIndicatorBehaviour> activeWaitingIndicator;
    bool isCured = false;
    const Sickness* activeSickness = nullptr;
    engine::Ref<SicknessBehaviour> activeSicknessBehaviour;
    engine::Ref<ItemIndicatorBehaviour> itemIndicatorBehaviour;
    IAnimalTable* tableBehaviour = nullptr;
    std::unique_ptr<Tarvel::AnimalStateMachineController> animalStateMachineController;
    bool isBusy = false;
    bool isMovementAllowed = true;
    engine::Vector3 destination{0.0f};
    engine::TweenCase hopTween;
};

}  // namespace Tarvel
