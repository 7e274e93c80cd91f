#pragma once
// The hospital player: walks under the joystick, leads the camera in the walking direction, carries
// either a stack of items or a stack of animals on pooled holders (its CarrierStack), raises its arms
// while carrying, shows "MAX" when full and pays into purchase areas through its MoneyTransferBehaviour.
#include <vector>

#include "hospital/core/carrier/CarrierStack.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/records/AnimatorHashes.h"
#include "hospital/core/records/UpgradeType.h"
#include "hospital/core/zones/LevelServices.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Tarvel {

class FloatingJoystick;
class IPurchaseObject;
class MoneyTransferBehaviour;
class Pool;
class PlayerGraphics;
class UIGame;
namespace Upgrades {
class BaseUpgrade;
class MovementSpeedUpgrade;
class CharacterStrengthUpgrade;
}  // namespace Upgrades

class PlayerBehavior : public engine::Component,
                       public IItemCarrying,
                       public IAnimalCarrying,
                       public LevelSystem::ILevelPlayer {
public:
    static constexpr int RUN_HASH = AnimatorHashes::kRun;
    static constexpr int MOVEMENT_MULTIPLIER_HASH = AnimatorHashes::kMovementMultiplier;
    // Over the head, placed for this game's camera (13 m up, 10.5 m behind the player): it stays on
    // the screen while it floats up, even with the camera leading ahead of a running player.
    static inline const engine::Vector3 MAX_TEXT_OFFSET{0.0f, 3.0f, 0.0f};
    static constexpr const char* kStorageHolderPoolName = "StorageHolder";
    static constexpr int kStorageHolderPoolSize = 3;
    static constexpr float kRunInputSqr = 0.1f;      // squared joystick input above which the player runs
    static constexpr float kMaxTextInterval = 1.0f;  // seconds between two "MAX" texts
    static constexpr float kRotationLerp = 0.2f;
    static constexpr float kStepBehind = 0.4f;

    // Editor data.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Template playerGraphicsTemplate;
    float cameraOffset = 2.5f;            // the largest lead of the camera target, per axis
    float cameraOffsetSpeed = 1.5f;       // how fast the lead builds up
    float cameraOffsetResetSpeed = 2.0f;  // fraction of the lead removed per second once it decays
    float cameraOffsetResetDelay = 0.6f;  // seconds the lead holds after the input stops
    engine::Ref<engine::ParticleSystem> moneyParticleSystem;
    engine::Ref<engine::ParticleSystem> moneyPickUpParticleSystem;
    engine::Ref<engine::ParticleSystem> stepParticleSystem;
    engine::Transform* storageTransform = nullptr;  // the player's own until a model gives its own

    // ---- start-up (the level creates the player, then calls this) ----
    void Initialise() override;
    void Update() override;
    void OnDestroy() override;

    // ---- accessors ----
    static PlayerBehavior* GetBehavior();
    static engine::Vector3 Position();
    static void SetPosition(const engine::Vector3& position);
    engine::Transform* Transform() override;
    engine::Transform* CameraTarget() const;
    Tarvel::PlayerGraphics* PlayerGraphics() const;
    engine::Transform* StorageTransform() const;
    static Pool* StorageHolderPool();
    engine::Animator* PlayerAnimator() const;
    FloatingJoystick* Joystick() const;
    // For tests and the content: the joystick to read when no game page holds one.
    void SetJoystick(FloatingJoystick* value);

    // ---- movement state ----
    bool IsRunning() const { return isRunning; }
    float Speed() const { return speed; }
    float MaxSpeed() const { return maxSpeed; }
    float Acceleration() const { return acceleration; }
    engine::Vector3 CameraCurrentOffset() const { return cameraCurrentOffset; }
    bool IsHandEnabled() const { return carrier.Hands().IsEnabled(); }
    float HandsWeight() const { return carrier.Hands().Weight(); }

    // ---- items (the carrier stack's, with the drop button shown while anything is carried) ----
    int MaxItemsAmount() const { return maxItemsAmount; }
    bool IsItemsCarrying() const { return carrier.IsItemsCarrying(); }
    int CarryingItemsAmount() const { return carrier.ItemsAmount(); }
    const std::vector<ItemStorageCase>& CarryingItemsList() const { return carrier.Items(); }
    float CarryingItemsHeight() const { return carrier.ItemsHeight(); }
    bool HasFreeSpace() override;
    bool HasItem(Item::Type itemType) override { return carrier.HasItem(itemType); }
    // Throws carried animals first; none when the type has no record. Capacity is the caller's check.
    ItemStorageCase* AddItem(Item::Type itemType) override;
    // The top-most item of that type; the rest is restacked.
    void RemoveItem(Item::Type itemType) override;
    void RemoveItems(bool disableHands) { carrier.RemoveItems(disableHands); }
    void RegroupItems() { carrier.RegroupItems(); }

    // ---- animals ----
    int MaxAnimalsAmount() const { return maxAnimalsAmount; }
    bool IsAnimalCarrying() override { return carrier.IsAnimalCarrying(); }
    bool IsAnimalPickupAllowed() override;
    int CarryingAnimalsAmount() const { return carrier.AnimalsAmount(); }
    const std::vector<AnimalStorageCase>& CarryingAnimalsList() const { return carrier.Animals(); }
    float CarryingAnimalsHeight() const { return carrier.AnimalsHeight(); }
    // The bottom animal after a regroup, the last added one after an add.
    Tarvel::AnimalBehaviour* AnimalBehaviour() const { return carrier.CarryingAnimal(); }
    AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override { return AddAnimal(animal); }
    // Makes carried items vanish first; the animal flies onto the stack. Capacity is the caller's check.
    AnimalStorageCase* AddAnimal(Tarvel::AnimalBehaviour* animal);
    // The top-most landed animal of the first allowed type that matches, tried from the top down.
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Animal::Type>& allowedAnimalTypes) override {
        return carrier.GetAnimal(allowedAnimalTypes);
    }
    void RemoveAnimal(Tarvel::AnimalBehaviour* animal) override;
    // Throws every carried animal to a random spot within 5 m, on floor the player can walk to.
    void DropAnimals(bool disableHands) { carrier.DropAnimals(disableHands); }
    // Where a cat thrown towards `wanted` lands: the nearest floor the player could walk to.
    engine::Vector3 DropSpot(const engine::Vector3& wanted) const { return carrier.DropSpot(wanted); }

    // The drop button: every item removed and every animal thrown, arms lowered.
    static void DropItemsAndAnimals();
    // "MAX" over the player, at most once a second.
    static void SpawnMaxText();

    // ---- paying (handed to the MoneyTransferBehaviour on the same object) ----
    void SetPurchaseObject(IPurchaseObject* purchaseObject);
    void ResetPurchaseObject(IPurchaseObject* purchaseObject);
    MoneyTransferBehaviour* MoneyTransfer() const;
    void PlayMoneyPickUpParticle();

    // ---- look ----
    void LeftFootParticle();
    void RightFootParticle();
    // Replaces the visible model; the same template again does nothing.
    void SetGraphics(const engine::Template& graphics);
    const engine::Template& ActiveGraphicsTemplate() const { return activeGraphicsTemplate; }

    void EnableHands(float duration) { carrier.EnableHands(duration); }
    void DisableHands(float duration) { carrier.DisableHands(duration); }

    void RecalculateSpeed();
    void RecalculateStrength();
    void OnUpgrade(UpgradeType upgradeType, Upgrades::BaseUpgrade* upgrade);

    // Raised when a "MAX" text is spawned (the trace, tests).
    static engine::Event<>& OnMaxTextSpawned();
    // Raised with the item's type each time the player's own arms take an item (the tutorial's step).
    static engine::Event<Item::Type>& OnItemPicked();

private:
    void Move(float deltaTime);
    void FootParticle(engine::Transform* foot);
    void SetDropButton(bool state);
    void SubscribeEvents();
    void UnsubscribeEvents();

    // Run-time state.
    engine::Ref<Tarvel::PlayerGraphics> playerGraphics;
    engine::Template activeGraphicsTemplate;
    engine::Transform* ownStorageTransform = nullptr;  // the editor's, used when a model has none
    engine::Ref<engine::GameObject> graphicsObject;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::GameObject> leftFootTransform;
    engine::Ref<engine::GameObject> rightFootTransform;
    engine::Ref<FloatingJoystick> joystick;
    engine::Ref<UIGame> mainUI;

    bool isRunning = false;
    float speed = 0.0f;
    float maxSpeed = 4.5f;
    float acceleration = 30.0f;

    int maxItemsAmount = 3;
    int maxAnimalsAmount = 1;
    CarrierStack carrier;  // the stacks, their holders from the "StorageHolder" pool, and the arms

    Upgrades::MovementSpeedUpgrade* movementSpeedUpgrade = nullptr;
    Upgrades::CharacterStrengthUpgrade* characterStrengthUpgrade = nullptr;

    engine::Ref<engine::GameObject> cameraTarget;
    engine::Vector3 cameraCurrentOffset{0.0f};
    float cameraResetTime = 0.0f;

    bool initialised = false;
    bool subscribed = false;
    engine::Event<UpgradeType, Upgrades::BaseUpgrade*>::Token upgradeToken = 0;
    engine::Event<>::Token dropToken = 0;
};

}  // namespace Tarvel
