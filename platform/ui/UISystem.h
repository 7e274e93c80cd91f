#pragma once
// Lays out every canvas once a frame and builds the frame's UIDrawData, back to front, in
// window pixels with the origin at the top left. It builds in OnLateUpdate with a high order,
// after every component and system has moved the UI, so that the draw data is complete before
// any system's OnRender: the windowed backend draws World::Current().Find<ui::UISystem>()->DrawData().
#include <vector>

#include "platform/scene/System.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawData.h"

namespace engine::ui {

class Canvas;
class Graphic;

// A graphic that pointers can hit, with its bounds on the screen (origin bottom left).
struct UIHitTarget {
    Graphic* graphic;
    Rect screen;
};

class UISystem final : public System {
public:
    static constexpr int kOrder = 1000;
    UISystem() { order = kOrder; }
    void OnLateUpdate() override {
        if (drawing) Build();
    }
    // Whether a backend draws the UI (the headless one does not): without one the frame's layout
    // is not built, and hit tests lay out for themselves.
    void SetDrawing(bool value) { drawing = value; }
    bool IsDrawing() const { return drawing; }

    const UIDrawData& DrawData() const { return drawData; }
    // Lays out and draws now; returns the hit targets, back to front.
    const std::vector<UIHitTarget>& Build();
    // The front-most hit target under a screen point (origin bottom left), from a fresh layout
    // (one that places only what pointers can hit, and leaves the draw data alone).
    GameObject* Raycast(Vector2 screen);

    // Canvases say when they are live (enabled in an active object), so that a layout need not
    // look at every object of the world.
    void Track(Canvas* canvas);
    void Untrack(Canvas* canvas);

    // The current world's UI system, made on first use.
    static UISystem& Get();

private:
    const std::vector<UIHitTarget>& Lay(bool draw);

    UIDrawData drawData;
    bool drawing = true;
    std::vector<Canvas*> live;
    std::vector<UIHitTarget> targets;
    std::vector<Canvas*> roots;  // kept between frames, so a steady layout allocates nothing
};

}  // namespace engine::ui
