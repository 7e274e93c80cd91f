/*
 * Reports the page to UIController as opened or closed at once, with no animation.
 */
#include "hospital/actors/hud/UIGameOver.h"

#include "hospital/core/ui/UIController.h"

namespace Tarvel {

void UIGameOver::PlayShowAnimation() {
    UIController::OnPageOpened(this);
}
void UIGameOver::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

}  // namespace Tarvel
