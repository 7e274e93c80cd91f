#pragma once
// A frame's user interface as flat 2D draw commands, back to front. The UI system builds it;
// the windowed backend draws it over the 3D frame. Pixels, origin top left.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Image;

struct UIRect {
    float x = 0, y = 0, w = 0, h = 0;
};

enum class UIFillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class UITextAlign : std::uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                                        LowerLeft, LowerCenter, LowerRight };

struct UIDrawCommand {
    enum class Kind : std::uint8_t { Rect, Image, Text };
    Kind kind = Kind::Rect;
    UIRect rect;
    UIRect clip;              // w == 0: no clipping
    Color color{1, 1, 1, 1};  // multiplies the image; the fill of a rect; the text colour
    float cornerRadius = 0;   // rects
    float outline = 0;        // rects: outline width, 0 for filled
    float rotation = 0;       // degrees counter-clockwise about the rect's centre, images only
    const Image* image = nullptr;
    UIFillMethod fill = UIFillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;  // radial: 0 bottom, 1 right, 2 top, 3 left; linear: 0 left/bottom
    bool fillClockwise = true;
    std::string text;
    float fontSize = 16;
    UITextAlign align = UITextAlign::MiddleCenter;
    bool bold = false;
    bool wrap = false;  // text: lines broken between words to fit the rect's width
};

struct UIDrawData {
    std::vector<UIDrawCommand> commands;
    void Clear() { commands.clear(); }
};

}  // namespace engine
