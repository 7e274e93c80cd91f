#pragma once
// Base of the controls: interactable (together with the canvas groups above it), a target
// graphic tinted for the normal, pressed and disabled states.
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the graphic on the same object when unset
    ColorBlock colors;

    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Awake() override;
    void LateUpdate() override;  // keeps the tint in line with the state

private:
    bool pressed = false;
};

}  // namespace engine::ui
