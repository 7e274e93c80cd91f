/*
 * Shows the money amount and reacts to changes: a currency event redraws the number, bounces the
 * counter and, for a gain, flies a "+" label into it. shownAmount holds the last drawn value and
 * is what a gain is measured against. Initialise subscribes and OnDestroy unsubscribes.
 */
#include "hospital/actors/hud/CurrenciesUIController.h"

#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/money/CurrenciesHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvel {

void CurrenciesUIController::Initialise() {
    // The flag lets Initialise be called again without a second subscription, which would bounce
    // the counter twice per change.
    if (!subscribed) {
        token = CurrenciesController::OnRedrawRequired().Add([this](Currency::Type type, int) {
            if (type == Currency::Type::Money) {
                // Read before Redraw overwrites it. Going from 120 to 150 flies "+30"; going from
                // 150 to 120 only bounces.
                const int before = shownAmount;
                Redraw();
                Bounce();
                if (shownAmount > before) {
                    FlyGain(shownAmount - before);
                }
            }
        });
        subscribed = true;
    }
    // Called directly and not through the event, so the starting amount appears without a bounce
    // or a flying gain.
    Redraw();
}

void CurrenciesUIController::Redraw() {
    shownAmount = CurrenciesController::Get(Currency::Type::Money);
    if (amountText) {
        amountText->text = CurrenciesHelper::Format(shownAmount);
    }
}

void CurrenciesUIController::FlyGain(int amount) {
    if (!gainText) {
        return;
    }
    // Both stages of an earlier gain are stopped, since its fade would otherwise dim the reused
    // label and hide it in the middle of the new flight.
    gainMove.Kill();
    gainFade.Kill();
    engine::ui::Text* label = gainText;
    // Laid out inside the counter, so it lands on the counter's pivot wherever the layout puts it.
    engine::Transform* counter = (counterObject ? counterObject : gameObject())->transform();
    if (label->transform()->Parent() != counter) {
        label->transform()->SetParent(counter, false);
    }
    engine::ui::RectTransform* rect = engine::ui::RectOf(label->gameObject());
    // With both anchors at the parent's centre, the offset below is measured from there and the
    // flight to (0, 0) ends there.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {gainStartOffset.x, gainStartOffset.y};
    label->gameObject()->SetActive(true);
    const std::string digits = CurrenciesHelper::Format(amount);
    label->text.assign(1, '+');
    label->text.append(digits.data(), digits.size());
    // An earlier fade may have left the label transparent.
    label->color.a = 1.0f;
    gainMove = engine::Tween::DoAnchoredPosition(rect, engine::Vector2(0.0f, 0.0f), gainFlyTime)
                   .SetEasing(engine::Ease::Type::QuadIn)
                   .OnComplete([this, label] {
                       // The fade is stored only when the move completes, so at any moment one of
                       // the two handles drives the label.
                       gainFade = engine::Tween::DoFade(label, 0.0f, 0.15f).OnComplete([label] {
                           label->gameObject()->SetActive(false);
                       });
                   });
}

void CurrenciesUIController::Bounce() {
    engine::GameObject* target = counterObject ? counterObject : gameObject();
    ++bounces;
    // The scale goes back to 1 after the kill, so a bounce cut short by the next one does not add
    // to it.
    bounce.Kill();
    target->transform()->SetLocalScale(engine::Vector3(1.0f));
    engine::Transform* t = target->transform();
    bounce = engine::Tween::DoScale(t, bounceScale, 0.08f)
                 .SetEasing(engine::Ease::Type::QuadOut)
                 .OnComplete([this, t] {
                     bounce = engine::Tween::DoScale(t, 1.0f, 0.12f).SetEasing(engine::Ease::Type::QuadIn);
                 });
}

// The event's callback captures this object, so it has to be removed before the object goes away.
void CurrenciesUIController::OnDestroy() {
    if (subscribed) {
        CurrenciesController::OnRedrawRequired().Remove(token);
        subscribed = false;
    }
}

}  // namespace Tarvel
