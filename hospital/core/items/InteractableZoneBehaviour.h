#pragma once
// Trigger relay of a volume: a body tagged "Player" stepping in or out is passed, as the carrier it
// is, to the interactable object. A body with several colliders counts as one: it is in from its
// first collider's enter until its last collider's exit.
#include <vector>

#include "hospital/core/items/IInteractableZoneBehaviour.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class IItemCarrying;

class InteractableZoneBehaviour : public engine::Component, public IInteractableZoneBehaviour {
public:
    void Initialise(IInteractableZone* interactableZone) override;
    IInteractableZone* InteractableZone() const { return interactableZone; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // The player standing in the volume now, or null.
    IItemCarrying* PlayerInside() const;

    // The carrier of a body tagged "Player" (on the collider's object or the body it moves with).
    static IItemCarrying* PlayerOf(engine::Collider* other);

    // Colliders of each carrier inside a volume; Enter and Exit say when a carrier comes or goes.
    class Occupancy {
    public:
        bool Enter(IItemCarrying* carrier);
        bool Exit(IItemCarrying* carrier);
        IItemCarrying* First() const;

    private:
        struct Entry {
            engine::Ref<engine::Component> carrier;
            int colliders = 0;
        };
        std::vector<Entry> entries;
    };

private:
    IInteractableZone* interactableZone = nullptr;
    Occupancy occupancy;
};

}  // namespace Tarvel
