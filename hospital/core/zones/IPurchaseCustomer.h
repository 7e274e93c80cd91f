#pragma once
// The side of the player that pays: a purchase area hands it the object to pay into and takes it
// back when the player leaves. MoneyTransferBehaviour is the implementation the player carries.
namespace engine {
class Transform;
}

namespace Tarvel {

class IPurchaseObject;

class IPurchaseCustomer {
public:
    virtual ~IPurchaseCustomer() = default;
    // Stops a running payment, keeps the object and starts paying into it.
    virtual void SetPurchaseObject(IPurchaseObject* purchaseObject) = 0;
    // Ends the payment, but only when purchaseObject is the one being paid into.
    virtual void ResetPurchaseObject(IPurchaseObject* purchaseObject) = 0;
    virtual engine::Transform* Transform() const = 0;
};

}  // namespace Tarvel
