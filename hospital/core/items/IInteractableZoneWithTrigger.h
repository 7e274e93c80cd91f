#pragma once
// An interactable object that also acts once the player has stood in its volume for the relay's
// whole trigger delay.
#include "hospital/core/items/IInteractableZone.h"

namespace Tarvel {

class IInteractableZoneWithTrigger : public IInteractableZone {
public:
    virtual void OnZoneTriggerActivated(IItemCarrying* playerBehavior) = 0;
};

}  // namespace Tarvel
