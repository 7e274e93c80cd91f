#pragma once
// A UI element's rectangle, laid out inside its parent's: anchors (fractions of the parent),
// a pivot (fraction of its own size), an anchored position (pivot relative to the anchors) and a
// size delta (size beyond the anchors' span). The object's local scale scales it about its pivot.
// Canvas space has its origin at the bottom left of a screen canvas, at the pivot of a world one.
// The object's Transform follows the layout: its local position is the pivot in the parent's
// space, and a screen canvas's root sits at the screen's centre scaled by the scale factor, so a
// screen element's world position is its pivot in screen pixels. Moving the Transform (a tween)
// moves the anchored position by as much.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine::ui {

class Canvas;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

// Canvas space = offset + scale * local.
struct RectFrame {
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    Vector2 Apply(Vector2 p) const { return offset + scale * p; }
    Vector2 Unapply(Vector2 p) const {
        return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0.0f,
                scale.y != 0 ? (p.y - offset.y) / scale.y : 0.0f};
    }
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    // The rectangle in canvas space and the mapping of its own space into canvas space.
    Rect CanvasRect() const;
    RectFrame CanvasFrame() const;
    // Bounds on the screen, in pixels with the origin at the bottom left; empty when it cannot
    // be projected (a world canvas before a camera is wired).
    bool ScreenRect(Rect& out) const;
    // The pivot on the screen.
    bool ScreenPosition(Vector2& out) const;

    // The root canvas this element belongs to (none outside a canvas).
    Canvas* GetCanvas() const;
    RectTransform* ParentRect() const;

    // Stretch to the parent's whole rectangle.
    void Stretch();
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The layout of a child inside a parent rectangle (parent space, pivot at its origin); takes
    // up any move of the child's Transform and writes the resulting pivot back into it.
    static void Layout(const RectTransform& child, const Rect& parent, Rect& local, RectFrame& toParent);

private:
    mutable Vector2 written{0, 0};  // the local position the layout last gave the Transform
    mutable bool hasWritten = false;
};

// The rectangle and canvas-space mapping of a root canvas (placing a screen canvas's Transform).
void RootLayout(const Canvas& canvas, const RectTransform& rt, Rect& local, RectFrame& frame);

// The element's RectTransform, added if missing.
RectTransform* RectOf(GameObject* go);

class RectTransformUtility {
public:
    // The screen point in the rectangle's own space (its pivot is the origin). `cam` is accepted
    // for the calling convention; world canvases project through the canvas's camera hooks.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const void* cam, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const void* cam = nullptr);
    // Where a canvas element's pivot shows on the screen.
    static Vector2 WorldToScreenPoint(const void* cam, const RectTransform* rect);
    // A world position on the screen: screen elements' world positions are already screen pixels
    // (no camera); with a camera the point goes through the canvas camera hook.
    static Vector2 WorldToScreenPoint(const void* cam, const Vector3& world);
};

}  // namespace engine::ui
