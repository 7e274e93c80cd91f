#pragma once
// A machine in a zone that hands out one kind of item: the player standing in its volume gets one
// item after each fill of the waiting indicator until the arms are full; a nurse takes one at once.
// A locked dispenser ignores both.
#include <string>

#include "hospital/core/items/IInteractableZone.h"
#include "hospital/core/records/Item.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

class IItemCarrying;
class InteractableZoneBehaviour;
class WaitingIndicatorBehaviour;

class DispenserBuilding : public engine::Component, public IInteractableZone {
public:
    // Pause between an item coming out and the next fill starting.
    static constexpr float kNextCycleDelay = 0.1f;
    // The flap swings open to this angle about its x axis.
    static constexpr float kFlapOpenAngle = -98.0f;

    // Editor data.
    Item::Type itemType = Item::Type::None;
    engine::Ref<WaitingIndicatorBehaviour> waitingIndicatorBehaviour;
    engine::Ref<InteractableZoneBehaviour> interactableZoneBehaviour;
    engine::Ref<engine::GameObject> graphicsObject;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Transform* rotateTransform = nullptr;
    float openTime = 0.2f;
    engine::Ease::Type openEasing = engine::Ease::Type::Linear;
    float closeTime = 0.2f;
    engine::Ease::Type closeEasing = engine::Ease::Type::Linear;

    // Name of the item's icon shown on the machine; the drawing binds to it.
    std::string iconName;

    // Called by the zone when it starts.
    void Initialise();

    // A nurse takes one item at once, without the waiting indicator.
    void PickItem(IItemCarrying* itemCarrying);
    void SetUnlockState(bool state);

    void OnZoneEnter(IItemCarrying* playerBehavior) override;
    void OnZoneExit(IItemCarrying* playerBehavior) override;

    Item::Type ItemType() const { return itemType; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsPlayerEnteredZone() const { return isPlayerEnteredZone; }

    // Seconds one fill of the waiting indicator takes; the level sets it from the pick-up upgrade.
    static float ItemPickUpDuration() { return itemPickUpDuration; }
    static void SetItemPickUpDuration(float seconds);
    // Raised when the player's arms are full at a dispenser: the player shows its "MAX" text.
    static engine::Event<IItemCarrying*>& OnCarrierFull();
    // Raised each time an item comes out, for its sound.
    static engine::Event<Item::Type>& OnItemDispensed();

    void OnDisable() override;

private:
    void StartCycle();
    void OnCycleCompleted();
    void StopCycles();
    void PlayFlap();
    IItemCarrying* Player() const;
    void SpawnMaxText(IItemCarrying* carrier);

    static inline float itemPickUpDuration = 1.0f;

    bool isPlayerEnteredZone = false;
    engine::Ref<engine::Component> playerBehavior;  // the player who entered, as a carrier component
    engine::TweenCase openTweenCase;
    engine::TweenCase nextCycleTweenCase;
    bool isUnlocked = true;
};

}  // namespace Tarvel
