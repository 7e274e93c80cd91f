#pragma once
// Trigger relay with a growing ring: the player stepping in is passed on at once, and once the ring
// has grown to full size (the player stayed for the trigger delay) the object is activated. Leaving
// early cancels the activation.
#include "hospital/core/items/IInteractableZoneBehaviour.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCase.h"

namespace Tarvel {

class IInteractableZoneWithTrigger;

class InteractableZoneWithTriggerBehaviour : public engine::Component, public IInteractableZoneBehaviour {
public:
    float triggerDelay = 1.0f;
    engine::Transform* graphicsTransform = nullptr;  // the ring
    float graphicsActiveSize = 1.0f;
    engine::Ease::Type scaleEasing = engine::Ease::Type::Linear;

    // Takes only objects with a trigger action; any other is refused with an error and none is kept.
    void Initialise(IInteractableZone* interactableZone) override;
    IInteractableZoneWithTrigger* InteractableZone() const { return interactableZone; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    IInteractableZoneWithTrigger* interactableZone = nullptr;
    engine::TweenCase triggerTweenCase;
    InteractableZoneBehaviour::Occupancy occupancy;
};

}  // namespace Tarvel
