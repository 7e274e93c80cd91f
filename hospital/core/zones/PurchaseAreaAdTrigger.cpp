/*
 * Turns a customer's entry into a trigger volume into a shared event carrying the purchase object,
 * and the exit into the same event carrying null.
 */
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"

#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

engine::Event<IPurchaseObject*>& PurchaseAreaAdTrigger::OnAdButtonRequested() {
    static engine::Event<IPurchaseObject*> event;
    return event;
}

void PurchaseAreaAdTrigger::Initialise(IPurchaseObject* object) {
    purchaseObject = object;
    // The plain pointer cannot show that its object is gone, so a component handle is kept beside
    // it and PurchaseObject() tests that handle first.
    purchaseObjectRef = dynamic_cast<engine::Component*>(object);
    isActive = true;
}

IPurchaseObject* PurchaseAreaAdTrigger::PurchaseObject() const {
    return purchaseObjectRef ? purchaseObject : nullptr;
}

void PurchaseAreaAdTrigger::OnTriggerEnter(engine::Collider* other) {
    if (isActive && PurchaseObject() && PurchaseAreaBehaviour::CustomerOf(other)) {
        OnAdButtonRequested()(PurchaseObject());
    }
}

void PurchaseAreaAdTrigger::OnTriggerExit(engine::Collider* other) {
    if (isActive && PurchaseAreaBehaviour::CustomerOf(other)) {
        OnAdButtonRequested()(nullptr);
    }
}

}  // namespace Tarvel
