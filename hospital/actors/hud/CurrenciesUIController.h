#pragma once
// The HUD's money counter: the wallet's amount in the short format ("1.5K"), redrawn whenever a
// change asks for it, with a little bounce of the counter on every change; a gain also sends a
// "+N" label flying into the counter.
#include "hospital/core/records/Currency.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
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
    engine::ui::Text* gainText = nullptr;            // editor: the "+N" label (hidden between gains)
    engine::Vector2 gainStartOffset{0.0f, -120.0f};  // where it starts, from the counter's pivot
    float gainFlyTime = 0.5f;

    void Initialise();
    void Redraw();
    void OnDestroy() override;

    // How many bounces have started (the counter answers every change).
    int BounceCount() const { return bounces; }

private:
    void Bounce();
    void FlyGain(int amount);
    engine::Event<Currency::Type, int>::Token token = 0;
    bool subscribed = false;
    engine::TweenCase bounce;
    int bounces = 0;
    int shownAmount = 0;
    engine::TweenCase gainMove, gainFade;
};

}  // namespace Tarvel
