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

    // What is still to pay: the one place the rest of a price is worked out. Never below 0, so a
    // price lowered under what was already paid reads 0 rather than a debt.
    int RemainingPrice() const;
    // A new price (the settings changed): what was paid stays paid, the pads offering the object
    // show the new rest at once, and one already paid up to the new price is bought. An opened
    // object only keeps the number.
    void ChangePrice(int price);

protected:
    // Stores the price and redraws the pads that offer the object; true when one of them, not
    // blocked, offers it now.
    virtual bool ApplyPrice(int price) = 0;
};

}  // namespace Tarvel
