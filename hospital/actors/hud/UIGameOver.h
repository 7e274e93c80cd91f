#pragma once
// A game-over page; no hospital flow opens it.
#include "hospital/core/ui/UIPage.h"

namespace Tarvel {

class UIGameOver : public UIPage {
public:
    engine::GameObject* panelObject = nullptr;  // editor

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
};

}  // namespace Tarvel
