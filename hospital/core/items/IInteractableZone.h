#pragma once
// An object the player works with by standing in its volume (a dispenser). The volume's trigger
// relay tells it when the player steps in and out.
namespace Tarvel {

class IItemCarrying;

class IInteractableZone {
public:
    virtual ~IInteractableZone() = default;
    virtual void OnZoneEnter(IItemCarrying* playerBehavior) = 0;
    virtual void OnZoneExit(IItemCarrying* playerBehavior) = 0;
};

}  // namespace Tarvel
