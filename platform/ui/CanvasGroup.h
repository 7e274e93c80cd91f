#pragma once
// Fades and switches a whole UI subtree: alpha multiplies down the tree, interactable false
// disables the controls below, blocksRaycasts false lets pointers pass through to what is behind.
#include "platform/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui
