#include "hospital/core/items/DispenserBuilding.h"

#include <string>

#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void DispenserBuilding::SetItemPickUpDuration(float seconds) {
    // A negative or NaN duration would never fill (or fill at once by accident); keep it sane.
    itemPickUpDuration = seconds >= 0.0f ? seconds : 0.0f;
}

engine::Event<IItemCarrying*>& DispenserBuilding::OnCarrierFull() {
    static engine::Event<IItemCarrying*> event;
    return event;
}

engine::Event<Item::Type>& DispenserBuilding::OnItemDispensed() {
    static engine::Event<Item::Type> event;
    return event;
}

void DispenserBuilding::Initialise() {
    if (interactableZoneBehaviour) {
        interactableZoneBehaviour->Initialise(this);
    } else {
        engine::Log::Error("[Dispenser]: " + gameObject()->Name() +
                           " has no trigger relay; the player cannot use it.");
    }
    if (waitingIndicatorBehaviour) {
        waitingIndicatorBehaviour->gameObject()->SetActive(false);
    } else {
        engine::Log::Error("[Dispenser]: " + gameObject()->Name() +
                           " has no waiting indicator; it serves nurses only.");
    }
    if (const Item* item = ItemController::GetItem(itemType)) {
        iconName = item->Icon();
    }
    if (graphicsObject) {
        graphicsObject->SetActive(isUnlocked);
    }
    if (lockedObject) {
        lockedObject->SetActive(!isUnlocked);
    }
}

void DispenserBuilding::OnZoneEnter(IItemCarrying* player) {
    if (!isUnlocked || !player) {
        return;
    }
    playerBehavior = dynamic_cast<engine::Component*>(player);
    isPlayerEnteredZone = true;
    // A restart still pending from an earlier visit must not start a second fill.
    nextCycleTweenCase.Kill();
    if (player->HasFreeSpace()) {
        StartCycle();
    } else {
        SpawnMaxText(player);
    }
}

void DispenserBuilding::OnZoneExit(IItemCarrying* player) {
    if (!isUnlocked) {
        return;
    }
    StopCycles();
}

void DispenserBuilding::StopCycles() {
    isPlayerEnteredZone = false;
    nextCycleTweenCase.Kill();
    if (waitingIndicatorBehaviour && waitingIndicatorBehaviour->IsActive()) {
        waitingIndicatorBehaviour->Disable();  // abandons the running fill
    }
}

void DispenserBuilding::StartCycle() {
    if (!waitingIndicatorBehaviour) {
        return;
    }
    waitingIndicatorBehaviour->Initialise(itemPickUpDuration, [this] { OnCycleCompleted(); });
}

void DispenserBuilding::OnCycleCompleted() {
    IItemCarrying* player = Player();
    if (!player || !isPlayerEnteredZone || !isUnlocked) {
        return;
    }
    // The arms may have filled up while the indicator ran; never hand out beyond the capacity.
    if (!player->HasFreeSpace()) {
        SpawnMaxText(player);
        return;
    }
    PlayFlap();
    if (!player->AddItem(itemType)) {
        // No record for this item (already logged by the registry): further fills would give nothing too.
        return;
    }
    OnItemDispensed().Invoke(itemType);
    if (!player->HasFreeSpace()) {
        SpawnMaxText(player);
        return;
    }
    nextCycleTweenCase = engine::Tween::DelayedCall(
        kNextCycleDelay,
        [this] {
            if (isPlayerEnteredZone && isUnlocked && Player()) {
                StartCycle();
            }
        },
        this);
}

void DispenserBuilding::PickItem(IItemCarrying* itemCarrying) {
    if (!isUnlocked || !itemCarrying) {
        return;
    }
    PlayFlap();
    if (itemCarrying->AddItem(itemType)) {
        OnItemDispensed().Invoke(itemType);
    }
}

void DispenserBuilding::SetUnlockState(bool state) {
    const bool wasUnlocked = isUnlocked;
    isUnlocked = state;
    if (lockedObject) {
        lockedObject->SetActive(!state);
    }
    if (!state) {
        // Locking a dispenser the player is using ends the fill: no item comes out of a locked machine.
        StopCycles();
    } else if (!wasUnlocked && interactableZoneBehaviour) {
        // Unlocked under the player's feet: serve the player as if they had just stepped in.
        if (IItemCarrying* player = interactableZoneBehaviour->PlayerInside()) {
            OnZoneEnter(player);
        }
    }
}

void DispenserBuilding::PlayFlap() {
    if (!rotateTransform) {
        return;
    }
    openTweenCase.Kill();
    rotateTransform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    engine::Transform* flap = rotateTransform;
    const float close = closeTime;
    const engine::Ease::Type closeEase = closeEasing;
    openTweenCase = engine::Tween::DoLocalRotate(flap, engine::Vector3(kFlapOpenAngle, 0.0f, 0.0f), openTime)
                        .SetEasing(openEasing)
                        .OnComplete([this, flap, close, closeEase] {
                            openTweenCase =
                                engine::Tween::DoLocalRotate(flap, engine::Quaternion(1, 0, 0, 0), close)
                                    .SetDelay(kNextCycleDelay)
                                    .SetEasing(closeEase);
                        });
}

IItemCarrying* DispenserBuilding::Player() const {
    return dynamic_cast<IItemCarrying*>(playerBehavior.Get());
}

void DispenserBuilding::SpawnMaxText(IItemCarrying* carrier) {
    OnCarrierFull().Invoke(carrier);
}

void DispenserBuilding::OnDisable() {
    // A dispenser switched off (its zone closed again) forgets the player; the flap stops where it is.
    StopCycles();
    openTweenCase.Kill();
}

}  // namespace Tarvel
