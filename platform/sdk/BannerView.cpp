/*
 * Places a banner in pixels from its point size and position, settling the horizontal and the
 * vertical placement in two independent switches.
 */
#include "platform/sdk/BannerView.h"

namespace engine {

UIRect BannerView::ScreenRect(int screenWidth, int screenHeight, float dpi) const {
    // A dpi of zero or less falls back to one pixel per point; at 320 dpi the scale is 2, so a
    // 320x50 banner takes 640x100 pixels.
    const float scale = dpi > 0.0f ? dpi / 160.0f : 1.0f;
    const float w = static_cast<float>(size.width) * scale, h = static_cast<float>(size.height) * scale;
    const float sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
    // Starts centred at the top edge, which is why TopCenter has no case in either switch.
    float x = (sw - w) * 0.5f, y = 0.0f;
    switch (position) {
        case AdPosition::TopLeft:
        case AdPosition::CenterLeft:
        case AdPosition::BottomLeft:
            x = 0.0f;
            break;
        case AdPosition::TopRight:
        case AdPosition::CenterRight:
        case AdPosition::BottomRight:
            x = sw - w;
            break;
        default:
            break;
    }
    switch (position) {
        case AdPosition::Center:
        case AdPosition::CenterLeft:
        case AdPosition::CenterRight:
            y = (sh - h) * 0.5f;
            break;
        case AdPosition::BottomCenter:
        case AdPosition::BottomLeft:
        case AdPosition::BottomRight:
            y = sh - h;
            break;
        default:
            break;
    }
    return UIRect{x, y, w, h};
}

}  // namespace engine
