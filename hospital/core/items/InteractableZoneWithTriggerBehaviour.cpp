/*
 * Announces the player's arrival at once and a second action after a full stay. Entering notifies
 * the zone and starts one timed tween; its completion activates the zone, and leaving kills it.
 * The collider counting and player lookup are shared with the plain relay, so a body with several
 * colliders starts one timer, not several.
 */
#include "hospital/core/items/InteractableZoneWithTriggerBehaviour.h"

#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/items/IInteractableZoneWithTrigger.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void InteractableZoneWithTriggerBehaviour::Initialise(IInteractableZone* zone) {
    // Binding null clears the zone without an error, as only a non-null object of the wrong kind
    // is reported.
    interactableZone = dynamic_cast<IInteractableZoneWithTrigger*>(zone);
    if (zone && !interactableZone) {
        engine::Log::Error("[Interactable Zone]: " + gameObject()->Name() +
                           " needs an object with a trigger action; the relay stays unbound.");
    }
}

void InteractableZoneWithTriggerBehaviour::OnTriggerEnter(engine::Collider* other) {
    IItemCarrying* player = InteractableZoneBehaviour::PlayerOf(other);
    if (!player || !occupancy.Enter(player) || !interactableZone) {
        return;
    }
    interactableZone->OnZoneEnter(player);
    triggerTweenCase.Kill();
    // The player is kept by handle: it may be gone by the time the ring is full.
    engine::Ref<engine::Component> playerRef(dynamic_cast<engine::Component*>(player));
    // The ring collapses before the handle is read, so it resets even when the player is gone and
    // nothing is activated.
    auto activate = [this, playerRef] {
        if (graphicsTransform) {
            graphicsTransform->SetLocalScale(engine::Vector3(0.0f));
        }
        auto* carrier = dynamic_cast<IItemCarrying*>(playerRef.Get());
        if (carrier && interactableZone) {
            interactableZone->OnZoneTriggerActivated(carrier);
        }
    };
    // The ring is only the visible form of the delay: without one, a plain delayed call waits the
    // same triggerDelay.
    if (graphicsTransform) {
        triggerTweenCase = engine::Tween::DoScale(graphicsTransform, graphicsActiveSize, triggerDelay)
                               .SetEasing(scaleEasing)
                               .OnComplete(activate);
    } else {
        triggerTweenCase = engine::Tween::DelayedCall(triggerDelay, activate, this);
    }
}

void InteractableZoneWithTriggerBehaviour::OnTriggerExit(engine::Collider* other) {
    IItemCarrying* player = InteractableZoneBehaviour::PlayerOf(other);
    if (!player || !occupancy.Exit(player) || !interactableZone) {
        return;
    }
    // The zone hears of the exit first; the kill then stops the pending activation from following
    // it.
    interactableZone->OnZoneExit(player);
    triggerTweenCase.Kill();
    if (graphicsTransform) {
        graphicsTransform->SetLocalScale(engine::Vector3(0.0f));
    }
}

}  // namespace Tarvel
