#pragma once
// The hospital's game page: the joystick, the money counter and the drop button. Until the player
// exists, dropping is handed to whoever listens to OnDropButtonPressed (the player will).
#include "hospital/core/ui/UIPage.h"
#include "platform/core/Event.h"

namespace Tarvel {

class FloatingJoystick;
class CurrenciesUIController;

class UIGame : public UIPage {
public:
    FloatingJoystick* joystick = nullptr;                              // editor
    Tarvel::CurrenciesUIController* currenciesUIController = nullptr;  // editor
    engine::GameObject* dropButtonObject = nullptr;                    // editor

    FloatingJoystick* Joystick() const { return joystick; }
    Tarvel::CurrenciesUIController* CurrenciesUIController() const { return currenciesUIController; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void SetDropButtonState(bool state);
    // Bound to the drop button: a click sound, the drop, and the button hides.
    void DropButton();

    // The player's DropItemsAndAnimals listens here.
    static engine::Event<>& OnDropButtonPressed();
};

}  // namespace Tarvel
