/*
 * Sets up the page's joystick and money counter, reports showing and hiding to UIController at
 * once with no animation between, and passes a drop click on through a static event.
 */
#include "hospital/actors/hud/UIGame.h"

#include "hospital/actors/hud/CurrenciesUIController.h"
#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/ui/UIController.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void UIGame::Initialise() {
    if (joystick) {
        joystick->Initialise();
    }
    if (currenciesUIController) {
        currenciesUIController->Initialise();
    }
}

void UIGame::PlayShowAnimation() {
    UIController::OnPageOpened(this);
}
void UIGame::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

void UIGame::SetDropButtonState(bool state) {
    if (dropButtonObject) {
        dropButtonObject->SetActive(state);
    }
}

void UIGame::DropButton() {
    HospitalSounds::Play(HospitalSounds::kButton);
    // Listeners run before the button is hidden, so it ends up hidden even if one of them shows
    // it.
    OnDropButtonPressed().Invoke();
    SetDropButtonState(false);
}

engine::Event<>& UIGame::OnDropButtonPressed() {
    static engine::Event<> e;
    return e;
}

}  // namespace Tarvel
