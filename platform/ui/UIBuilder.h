#pragma once
// Ready-made UI pieces for scene builders: a scaled screen canvas, panels, labels, and buttons,
// sliders and toggles with their inner parts wired, laid out the usual way.
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine::ui {

class UIBuilder {
public:
    // A screen canvas scaled from a 1280 x 720 layout, matched halfway between width and height.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // Anchors and pivot at `anchor` (0..1 of the parent), offset by `position`, of `size`.
    static RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size);
    static GameObject* CreateObject(GameObject* parent, const std::string& name);
    static Image* CreateImage(GameObject* parent, const std::string& name, Color color,
                              const engine::Image* sprite = nullptr);
    static Text* CreateText(GameObject* parent, const std::string& name, const std::string& text,
                            int fontSize, Color color = {0.15f, 0.15f, 0.2f, 1},
                            UITextAlign align = UITextAlign::MiddleCenter);
    // A rounded button with a centred label (its child "Text").
    static Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                Color color = {1.0f, 0.62f, 0.25f, 1});
    // A bar with "Fill Area/Fill" and "Handle Slide Area/Handle", 0..1.
    static Slider* CreateSlider(GameObject* parent, const std::string& name,
                                Color fill = {0.35f, 0.75f, 0.45f, 1});
    // A box with "Background/Checkmark" and a "Label" to its right.
    static Toggle* CreateToggle(GameObject* parent, const std::string& name, const std::string& label);
};

}  // namespace engine::ui
