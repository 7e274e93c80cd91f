#pragma once
// A text label drawn with the game's TrueType font.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    UITextAlign alignment = UITextAlign::UpperLeft;
    bool bold = false;
    // Long lines break between words to fit the label's width (left to right, as typed).
    bool wrap = false;

    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }
    void Emit(const GraphicPlacement& at, UIDrawData& out) const override;
};

}  // namespace engine::ui
