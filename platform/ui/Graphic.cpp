/*
 * Turns images and texts into draw commands for one frame. Each Emit works out its final colour,
 * adds nothing when the result would be invisible, and otherwise appends one command with sizes
 * scaled to screen pixels; the graphic itself is not changed.
 */
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void Image::Emit(const GraphicPlacement& at, UIDrawData& out) const {
    const Color c = DrawColor(at.alpha);
    if (c.a <= 0.0f) {
        return;
    }
    UIDrawCommand cmd;
    cmd.rect = at.window;
    cmd.color = c;
    cmd.rotation = at.rotation;
    // Only a plain image without a sprite can have rounded corners. A filled one goes on below
    // with the white sprite, since the fill is set on image commands.
    if (!sprite && type == Type::Simple) {
        cmd.kind = UIDrawCommand::Kind::Rect;
        cmd.cornerRadius = cornerRadius * at.pixelScale;
        out.commands.push_back(std::move(cmd));
        return;
    }
    cmd.kind = UIDrawCommand::Kind::Image;
    cmd.image = sprite ? sprite : SpriteBank::White();
    if (preserveAspect && cmd.image->width > 0 && cmd.image->height > 0) {
        const float aspect = static_cast<float>(cmd.image->width) / static_cast<float>(cmd.image->height);
        // The largest centred fit: a 200 by 100 sprite in a 100 by 100 rectangle becomes 100 by
        // 50, moved down 25.
        const float w = std::min(cmd.rect.w, cmd.rect.h * aspect), h = w / aspect;
        cmd.rect = {cmd.rect.x + (cmd.rect.w - w) * 0.5f, cmd.rect.y + (cmd.rect.h - h) * 0.5f, w, h};
    }
    if (type == Type::Filled) {
        cmd.fill = fillMethod == FillMethod::Horizontal ? UIFillMethod::Horizontal
                   : fillMethod == FillMethod::Vertical ? UIFillMethod::Vertical
                                                        : UIFillMethod::Radial360;
        cmd.fillAmount = Mathf::Clamp01(fillAmount);
        cmd.fillOrigin = fillOrigin;
        cmd.fillClockwise = fillClockwise;
        if (cmd.fillAmount <= 0.0f) {
            return;
        }
    }
    out.commands.push_back(std::move(cmd));
}

void Text::Emit(const GraphicPlacement& at, UIDrawData& out) const {
    const Color c = DrawColor(at.alpha);
    if (c.a <= 0.0f || text.empty()) {
        return;
    }
    UIDrawCommand cmd;
    cmd.kind = UIDrawCommand::Kind::Text;
    cmd.rect = at.window;
    cmd.color = c;
    cmd.text = text;
    cmd.fontSize = static_cast<float>(fontSize) * at.pixelScale;
    cmd.align = alignment;
    cmd.bold = bold;
    cmd.wrap = wrap;
    out.commands.push_back(std::move(cmd));
}

}  // namespace engine::ui
