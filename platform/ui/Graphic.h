#pragma once
// Something a canvas draws: a colour, whether pointers can hit it, and the draw commands it
// adds for its rectangle. A control tints its target graphic through `tint`.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawData.h"

namespace engine::ui {

// Where a graphic lands on the screen this frame, for drawing.
struct GraphicPlacement {
    UIRect window;         // pixels, origin top left
    float pixelScale = 1;  // screen pixels per unit of the element's own space (vertical)
    float alpha = 1;       // canvas groups' alpha
    float rotation = 0;    // degrees counter-clockwise on the screen, as a Transform turns about z
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    Color tint{1, 1, 1, 1};  // set by the control that targets this graphic

    RectTransform* rectTransform() { return RectOf(gameObject()); }
    Color DrawColor(float alpha) const { return Color(Vector3(color * tint), color.a * tint.a * alpha); }
    virtual void Emit(const GraphicPlacement& at, UIDrawData& out) const = 0;
    void Awake() override { RectOf(gameObject()); }
};

}  // namespace engine::ui
