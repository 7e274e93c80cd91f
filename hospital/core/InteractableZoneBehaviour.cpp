/*
 * Filters trigger events down to bodies tagged "Player" and forwards their carrier to the bound
 * zone. Nothing is forwarded until Initialise has supplied a zone.
 */
#include "hospital/core/InteractableZoneBehaviour.h"

#include "hospital/core/IInteractableZone.h"
#include "hospital/core/IItemCarrying.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void InteractableZoneBehaviour::Initialise(IInteractableZone* zone) { interactableZone = zone; }

IItemCarrying* InteractableZoneBehaviour::PlayerOf(engine::Collider* other) {
    if (!other) {
        return nullptr;
    }
    // A collider may sit on a child of the moving body, so the rigidbody's object is preferred
    // when there is one.
    engine::GameObject* body = other->gameObject();
    if (engine::Rigidbody* rigidbody = other->attachedRigidbody()) {
        body = rigidbody->gameObject();
    }
    if (!body->CompareTag("Player") && !other->gameObject()->CompareTag("Player")) {
        return nullptr;
    }
    if (auto* carrier = body->GetComponent<IItemCarrying>()) {
        return carrier;
    }
    // The collider's own object is the second choice; the result is null when neither object has a
    // carrier.
    return other->gameObject()->GetComponent<IItemCarrying>();
}

void InteractableZoneBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (IItemCarrying* player = PlayerOf(other); player && interactableZone) {
        interactableZone->OnZoneEnter(player);
    }
}

void InteractableZoneBehaviour::OnTriggerExit(engine::Collider* other) {
    if (IItemCarrying* player = PlayerOf(other); player && interactableZone) {
        interactableZone->OnZoneExit(player);
    }
}

}  // namespace Tarvel
