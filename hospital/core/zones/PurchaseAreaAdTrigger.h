#pragma once
// A volume beside a purchase area: while it is active, the player stepping in asks the hospital's
// game page to offer its ad button for the purchase object, and stepping out hides the button.
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
}

namespace Tarvel {

class IPurchaseObject;

class PurchaseAreaAdTrigger : public engine::Component {
public:
    // Stores the object and becomes active.
    void Initialise(IPurchaseObject* purchaseObject);
    void SetState(bool state) { isActive = state; }
    bool IsActive() const { return isActive; }
    IPurchaseObject* PurchaseObject() const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // The game page listens here: show the ad button for an object, or hide it (null).
    static engine::Event<IPurchaseObject*>& OnAdButtonRequested();

private:
    IPurchaseObject* purchaseObject = nullptr;
    engine::Ref<engine::Component> purchaseObjectRef;
    bool isActive = false;
};

}  // namespace Tarvel
