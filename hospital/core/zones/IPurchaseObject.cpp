#include "hospital/core/zones/IPurchaseObject.h"

#include <algorithm>

#include "hospital/core/zones/MoneyTransferBehaviour.h"

namespace Tarvel {

int IPurchaseObject::RemainingPrice() const {
    return std::max(0, PriceAmount() - PlacedCurrencyAmount());
}

void IPurchaseObject::ChangePrice(int price) {
    const bool onSale = ApplyPrice(std::max(0, price));
    // Bought as if the last payment had just reached the price: a player standing on the pad
    // sees the purchase complete and stops paying.
    if (onSale && !IsOpened() && RemainingPrice() == 0) {
        MoneyTransferBehaviour::CompletePaidPurchase(this);
    }
}

}  // namespace Tarvel
