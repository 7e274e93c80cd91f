#pragma once
// A round on-screen stick: the finger (or mouse) that presses its background drags the knob, and
// the knob's offset, at most one radius, is the "HorizontalJoystick" and "VerticalJoystick" axes
// that GameControl reads in its on-screen mode. Other fingers are ignored while one holds it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {
class RectTransform;
}

namespace engine {

class OnScreenJoystick : public Component,
                         public ui::IPointerDownHandler,
                         public ui::IInitializePotentialDragHandler,
                         public ui::IDragHandler,
                         public ui::IPointerUpHandler {
public:
    ui::RectTransform* knob = nullptr;  // editor: the knob, a child centred on the background
    float knobTravel = 0.6f;            // how far the knob moves, in radii of the background
    float deadZone = 0.08f;             // inputs shorter than this read as zero

    Vector2 Value() const { return value; }
    bool IsHeld() const { return held; }

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(Vector2 screen);
    void Publish(Vector2 v);

    Vector2 value{0.0f, 0.0f};
    bool held = false;
    bool published = false;
    int pointer = 0;
};

}  // namespace engine
