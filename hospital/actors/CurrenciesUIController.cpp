/*
 * Shows the wallet's money and pulses the counter when a redraw request names Money; other
 * currencies are ignored. Initialise subscribes once however often it is called, and draws without
 * a bounce. The handler holds this object's pointer, so OnDestroy must remove it by its token.
 */
#include "hospital/actors/CurrenciesUIController.h"

#include "hospital/core/CurrenciesController.h"
#include "hospital/core/CurrenciesHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace Tarvel {

void CurrenciesUIController::Initialise() {
    if (!subscribed) {
        token = CurrenciesController::OnRedrawRequired().Add([this](Currency::Type type, int) {
            if (type == Currency::Type::Money) {
                Redraw();
                Bounce();
            }
        });
        subscribed = true;
    }
    Redraw();
}

void CurrenciesUIController::Redraw() {
    if (amountText) {
        amountText->text = CurrenciesHelper::Format(CurrenciesController::Get(Currency::Type::Money));
    }
}

void CurrenciesUIController::Bounce() {
    engine::GameObject* target = counterObject ? counterObject : gameObject();
    ++bounces;
    // The running tween goes first, then the scale returns to 1. Quick changes therefore restart
    // the pulse instead of growing from a half-scaled counter.
    bounce.Kill();
    target->transform()->SetLocalScale(engine::Vector3(1.0f));
    engine::Transform* t = target->transform();
    bounce = engine::Tween::DoScale(t, bounceScale, 0.08f)
                 .SetEasing(engine::Ease::Type::QuadOut)
                 .OnComplete([this, t] {
                     bounce = engine::Tween::DoScale(t, 1.0f, 0.12f).SetEasing(engine::Ease::Type::QuadIn);
                 });
}

void CurrenciesUIController::OnDestroy() {
    if (subscribed) {
        CurrenciesController::OnRedrawRequired().Remove(token);
        subscribed = false;
    }
}

}  // namespace Tarvel
