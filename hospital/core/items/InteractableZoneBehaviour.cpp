/*
 * Turns raw collider contacts into single arrivals and departures of the player. Each trigger
 * callback resolves the collider to a carrier, lets the occupancy count decide whether this
 * contact is the carrier's first or last, and only then calls the bound zone. The same occupancy
 * list answers who is inside at the moment.
 */
#include "hospital/core/items/InteractableZoneBehaviour.h"

#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/carrier/PlayerColliders.h"
#include "hospital/core/items/IInteractableZone.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void InteractableZoneBehaviour::Initialise(IInteractableZone* zone) {
    interactableZone = zone;
}

IItemCarrying* InteractableZoneBehaviour::PlayerOf(engine::Collider* other) { return PlayerComponentOf<IItemCarrying>(other); }

void InteractableZoneBehaviour::OnTriggerEnter(engine::Collider* other) {
    IItemCarrying* player = PlayerOf(other);
    // The count is updated before the zone is checked, so a player who steps in while nothing is
    // bound is still found by PlayerInside.
    if (player && occupancy.Enter(player) && interactableZone) {
        interactableZone->OnZoneEnter(player);
    }
}

void InteractableZoneBehaviour::OnTriggerExit(engine::Collider* other) {
    IItemCarrying* player = PlayerOf(other);
    if (player && occupancy.Exit(player) && interactableZone) {
        interactableZone->OnZoneExit(player);
    }
}

IItemCarrying* InteractableZoneBehaviour::PlayerInside() const {
    return occupancy.First();
}

// For a body with two colliders the count goes 1, 2 and Enter returns true, false; on leaving it
// goes 1, 0 and Exit returns false, true.
bool InteractableZoneBehaviour::Occupancy::Enter(IItemCarrying* carrier) {
    auto* component = dynamic_cast<engine::Component*>(carrier);
    // Carriers destroyed while inside leave no exit behind: forget them.
    std::erase_if(entries, [](const Entry& e) { return !e.carrier; });
    for (Entry& e : entries) {
        if (e.carrier.Get() == component) {
            return ++e.colliders == 1;
        }
    }
    entries.push_back({component, 1});
    return true;
}

bool InteractableZoneBehaviour::Occupancy::Exit(IItemCarrying* carrier) {
    auto* component = dynamic_cast<engine::Component*>(carrier);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->carrier.Get() == component) {
            if (--it->colliders > 0) {
                return false;
            }
            entries.erase(it);
            return true;
        }
    }
    return false;  // an exit without an enter (the relay was added while the body stood inside)
}

IItemCarrying* InteractableZoneBehaviour::Occupancy::First() const {
    for (const Entry& e : entries) {
        // Entries of destroyed carriers stay until the next Enter, so they are skipped here.
        if (auto* carrier = dynamic_cast<IItemCarrying*>(e.carrier.Get())) {
            return carrier;
        }
    }
    return nullptr;
}

}  // namespace Tarvel
