#pragma once
// A trigger relay: the component on a volume that forwards the player's steps in and out to the
// interactable object it was pointed at.
namespace Tarvel {

class IInteractableZone;

class IInteractableZoneBehaviour {
public:
    virtual ~IInteractableZoneBehaviour() = default;
    virtual void Initialise(IInteractableZone* interactableZone) = 0;
};

}  // namespace Tarvel
