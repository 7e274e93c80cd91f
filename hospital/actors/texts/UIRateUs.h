#pragma once
// The review prompt: the screen dims, the dialog slides up, its stars pop in one after another and
// a hand points at them. Rating opens the store page and sets the flag for good; closing does not.
#include <vector>

#include "hospital/core/ui/UIPage.h"
#include "platform/core/Math.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Tarvel {

class UIRateUs : public UIPage {
public:
    const engine::Vector2 DEFAULT_HAND_POSITION{160.0f, -60.0f};
    const engine::Vector2 ACTIVE_HAND_POSITION{-160.0f, 240.0f};

    engine::ui::Image* fadeImage = nullptr;                  // editor
    engine::ui::RectTransform* panel = nullptr;              // editor
    std::vector<engine::ui::RectTransform*> starTransforms;  // editor
    engine::ui::RectTransform* hand = nullptr;               // editor

    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void RateButton();
    void CloseButton();
    void BigCloseButton();

private:
    engine::Routine Stars();
};

}  // namespace Tarvel
