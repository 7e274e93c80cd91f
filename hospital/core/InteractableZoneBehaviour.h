#pragma once
// Trigger relay of a volume: a body tagged "Player" stepping in or out is passed, as the carrier it
// is, to the interactable object.
#include "hospital/core/IInteractableZoneBehaviour.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class IItemCarrying;

class InteractableZoneBehaviour : public engine::Component, public IInteractableZoneBehaviour {
public:
    void Initialise(IInteractableZone* interactableZone) override;
    IInteractableZone* InteractableZone() const { return interactableZone; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // The carrier of a body tagged "Player" (on the collider's object or the body it moves with).
    static IItemCarrying* PlayerOf(engine::Collider* other);

private:
    IInteractableZone* interactableZone = nullptr;
};

}  // namespace Tarvel
