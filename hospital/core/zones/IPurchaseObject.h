#pragma once
// Anything bought by standing in a purchase area: zones, tables and table areas. The area and the
// player's money transfer speak to it only through this contract.
#include "hospital/core/records/Currency.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class IPurchaseCustomer;

class IPurchaseObject {
public:
    virtual ~IPurchaseObject() = default;
    virtual bool IsOpened() const = 0;
    virtual Currency::Type PriceCurrencyType() const = 0;
    virtual int PriceAmount() const = 0;
    virtual int PlacedCurrencyAmount() const = 0;
    virtual engine::Transform* Transform() const = 0;
    // Accepts a payment towards the price.
    virtual void PlaceCurrency(int amount) = 0;
    // The price has been paid, or the object was opened by a rewarded ad.
    virtual void OnPurchaseCompleted() = 0;
    virtual void OnPlayerEntered(IPurchaseCustomer* player) = 0;
    virtual void OnPlayerExited(IPurchaseCustomer* player) = 0;
};

}  // namespace Tarvel
