/*
 * Passes the put-down animation event on to the linked visitor; if that visitor is not set or is
 * gone, the event does nothing.
 */
#include "hospital/actors/visitors/VisitorAnimatorCallbackHandler.h"

#include "hospital/actors/visitors/VisitorBehaviour.h"

namespace Tarvel {

VisitorBehaviour* VisitorAnimatorCallbackHandler::Visitor() const {
    return visitorBehaviour.Get();
}

void VisitorAnimatorCallbackHandler::OnAnimalPlaced() {
    if (VisitorBehaviour* visitor = visitorBehaviour.Get()) {
        visitor->OnPlaceAnimation();
    }
}

}  // namespace Tarvel
