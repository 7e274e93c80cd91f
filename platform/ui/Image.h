#pragma once
// A coloured rectangle or a sprite, optionally filled part-way (radially or along an axis), as
// progress rings and bars are.
#include "platform/core/Image.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Radial: 0 bottom, 1 right, 2 top, 3 left. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    enum Origin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const engine::Image* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float cornerRadius = 0;  // sprite-less images: rounded corners, in own units
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;  // kept for the content; sprites are drawn stretched

    void Emit(const GraphicPlacement& at, UIDrawData& out) const override;
};

}  // namespace engine::ui
