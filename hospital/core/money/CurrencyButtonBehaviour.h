#pragma once
// A price button of the UI panels: the currency's icon and the short-formatted price, with the
// active look while the wallet holds enough and the inactive look otherwise.
#include <string>

#include "hospital/core/records/Currency.h"
#include "platform/core/Math.h"

namespace engine {
class Image;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Tarvel {

class CurrencyButtonBehaviour {
public:
    engine::ui::Button* buttonBehaviour = nullptr;
    engine::ui::Image* buttonImage = nullptr;
    engine::ui::Image* currencyImage = nullptr;
    engine::ui::Text* currencyAmountText = nullptr;
    const engine::Image* activeBackgroundSprite = nullptr;
    const engine::Image* unactiveBackgroundSprite = nullptr;
    engine::Color activeTextColor{1, 1, 1, 1};
    engine::Color unactiveTextColor{1, 1, 1, 1};

    void Initialise(Currency::Type currencyType, int requiredAmount);
    void Redraw();
    void Enable();
    void Disable();
    void SetText(const std::string& text);

    int RequiredAmount() const { return requiredAmount; }
    // The look shown: true for the active one.
    bool IsActiveLook() const { return activeLook; }

private:
    Currency* currency = nullptr;
    Currency::Type currencyType = Currency::Type::Money;
    int requiredAmount = 0;
    bool activeLook = false;
};

}  // namespace Tarvel
