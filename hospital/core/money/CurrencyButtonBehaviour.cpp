/*
 * Shows a price and switches the button between two looks depending on whether the wallet can pay
 * it. Initialise stores the type and price, sets the icon and text, then calls Redraw, which
 * compares the price with the wallet's current amount. Nothing here listens for wallet changes, so
 * the owner has to call Redraw after the balance moves.
 */
#include "hospital/core/money/CurrencyButtonBehaviour.h"

#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/money/CurrenciesHelper.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"

namespace Tarvel {

void CurrencyButtonBehaviour::Initialise(Currency::Type type, int amount) {
    currencyType = type;
    requiredAmount = amount;
    currency = CurrenciesController::GetCurrency(type);
    if (currencyImage && currency && !currency->icon.empty()) {
        currencyImage->sprite = engine::ui::SpriteBank::Get(currency->icon);
    }
    SetText(CurrenciesHelper::Format(amount));
    Redraw();
}

// Holding exactly the price counts as enough: at a price of 1500, 1499 gives the inactive look and
// 1500 the active one.
void CurrencyButtonBehaviour::Redraw() {
    if (CurrenciesController::Get(currencyType) < requiredAmount) {
        Disable();
    } else {
        Enable();
    }
}

void CurrencyButtonBehaviour::Enable() {
    activeLook = true;
    if (buttonImage) {
        buttonImage->sprite = activeBackgroundSprite;
    }
    if (currencyAmountText) {
        currencyAmountText->color = activeTextColor;
    }
}

void CurrencyButtonBehaviour::Disable() {
    activeLook = false;
    if (buttonImage) {
        buttonImage->sprite = unactiveBackgroundSprite;
    }
    if (currencyAmountText) {
        currencyAmountText->color = unactiveTextColor;
    }
}

void CurrencyButtonBehaviour::SetText(const std::string& text) {
    if (currencyAmountText) {
        currencyAmountText->text = text;
    }
}

}  // namespace Tarvel
