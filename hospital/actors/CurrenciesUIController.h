#pragma once
// The HUD's money counter: the wallet's amount in the short format ("1.5K"), redrawn whenever a
// change asks for it, with a little bounce of the counter on every change.
#include "hospital/core/Currency.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine::ui {
class Text;
}

namespace Tarvel {

class CurrenciesUIController : public engine::Component {
public:
    engine::ui::Text* amountText = nullptr;       // editor
    engine::GameObject* counterObject = nullptr;  // editor: what bounces (this object when unset)
    float bounceScale = 1.15f;

    void Initialise();
    void Redraw();
    void OnDestroy() override;

    // How many bounces have started (the counter answers every change).
    int BounceCount() const { return bounces; }

private:
    void Bounce();
    engine::Event<Currency::Type, int>::Token token = 0;
    bool subscribed = false;
    engine::TweenCase bounce;
    int bounces = 0;
};

}  // namespace Tarvel
