/*
 * Reports the page opened or closed at once, with no animation in between.
 */
#include "hospital/actors/UIGameOver.h"

#include "hospital/core/UIController.h"

namespace Tarvel {

void UIGameOver::PlayShowAnimation() {
    UIController::OnPageOpened(this);
}
void UIGameOver::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

}  // namespace Tarvel
