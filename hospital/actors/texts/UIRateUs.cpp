/*
 * Animates the review page and handles its buttons. Showing resets the parts, slides the panel in,
 * then runs the star wave and the hand's move together. Both animations report to UIController
 * when they end, and the buttons close the page through HidePage.
 */
#include "hospital/actors/texts/UIRateUs.h"

#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/texts/RateUsController.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/ui/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel {

using engine::Ease;
using engine::Tween;
using engine::Vector2;

// OnPageOpened comes at once without a panel, after the 0.4 s slide without a hand, and otherwise
// after the hand's 0.6 s move, about 1 s in all.
void UIRateUs::PlayShowAnimation() {
    if (UIGame* game = UIController::GetPage<UIGame>(); game && game->Joystick()) {
        game->Joystick()->HideAndResetInput();
    }
    for (engine::ui::RectTransform* star : starTransforms) {
        if (star) {
            star->transform()->SetLocalScale(engine::Vector3(0.0f));
        }
    }
    if (hand) {
        hand->anchoredPosition = DEFAULT_HAND_POSITION;
    }
    if (fadeImage) {
        Tween::DoFade(fadeImage, 0.6f, 0.4f);
    }
    if (!panel) {
        UIController::OnPageOpened(this);
        return;
    }
    panel->anchoredPosition = {0.0f, -1500.0f};
    Tween::DoAnchoredPosition(panel, Vector2(0.0f, 0.0f), 0.4f)
        .SetEasing(Ease::Type::SineOut)
        .OnComplete([this] {
            StartCoroutine(Stars());
            if (!hand) {
                UIController::OnPageOpened(this);
                return;
            }
            Tween::DoAnchoredPosition(hand, ACTIVE_HAND_POSITION, 0.6f)
                .SetEasing(Ease::Type::QuadOut)
                .OnComplete([this] { UIController::OnPageOpened(this); });
        });
}

engine::Routine UIRateUs::Stars() {
    // Each star starts 0.1 s after the one before, so they pop in as a wave.
    for (std::size_t i = 0; i < starTransforms.size(); ++i) {
        if (starTransforms[i]) {
            Tween::DoScale(starTransforms[i]->transform(), engine::Vector3(1.0f), 0.2f)
                .SetEasing(Ease::Type::BackOut);
        }
        // The wait is outside the null test, so an empty slot still takes its 0.1 s. With five
        // slots the last star starts 0.4 s after the first.
        co_await engine::WaitForSeconds(0.1f);
    }
}

void UIRateUs::PlayHideAnimation() {
    if (fadeImage) {
        Tween::DoFade(fadeImage, 0.0f, 0.5f);
    }
    if (!panel) {
        UIController::OnPageClosed(this);
        return;
    }
    // The slide out starts from the resting place even if the panel was still on its way in.
    panel->anchoredPosition = {0.0f, 0.0f};
    Tween::DoAnchoredPosition(panel, Vector2(0.0f, -2000.0f), 0.5f)
        .SetEasing(Ease::Type::SineIn)
        .SetUnscaledMode()
        .OnComplete([this] { UIController::OnPageClosed(this); });
}

// The flag is set once the store call returns, whether or not the player writes a review.
void UIRateUs::RateButton() {
    HospitalSounds::Play(HospitalSounds::kButton);
    RateUsController::OpenStore();
    RateUsController::Rate();
    UIController::HidePage<UIRateUs>();
}

void UIRateUs::CloseButton() {
    HospitalSounds::Play(HospitalSounds::kButton);
    UIController::HidePage<UIRateUs>();
}

void UIRateUs::BigCloseButton() {
    CloseButton();
}

}  // namespace Tarvel
