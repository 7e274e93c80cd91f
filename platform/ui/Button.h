#pragma once
// A clickable control: onClick runs when a press is released over it while it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
