#pragma once
// A page of the hospital's screen (the game HUD, a dialog). The page controller calls Initialise
// once and the show or hide animation when the page is opened or closed; the show animation must
// end with UIController::OnPageOpened(this) and the hide animation with UIController::OnPageClosed(this).
#include "platform/scene/Component.h"

namespace Tarvel {

class UIPage : public engine::Component {
public:
    virtual void Initialise() {}
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    virtual void Unload() {}

    // Shown, or on its way in or out.
    bool IsPageDisplayed() const { return displayed; }

private:
    friend class UIController;
    bool displayed = false;
};

}  // namespace Tarvel
