/*
 * Lays out UI rectangles on demand, with no cached result: each query climbs to the root canvas
 * and works back down, composing every element's offset and scale into canvas space, from where
 * the canvas maps points to pixels. Layout and RootLayout also write the Transforms, so even the
 * const queries can move objects. In return, Layout takes a Transform moved from outside as a
 * change of anchoredPosition. The frames hold offset and scale only, no rotation.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace engine::ui {
namespace {

// Objects without a RectTransform are skipped on the way up, so their own Transforms do not count
// in the layout.
RectTransform* ParentRectOf(const GameObject* go) {
    for (Transform* t = go->transform()->Parent(); t; t = t->Parent()) {
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) {
            return r;
        }
    }
    return nullptr;
}

}  // namespace

// The root's rectangle comes from the canvas size, not from its anchors. For an 800x600 canvas
// with its pivot at the middle, local is (-400, -300, 800, 600); on a 1600x1200 screen with factor
// 2 the Transform goes to (800, 600) with scale 2.
void RootLayout(const Canvas& c, const RectTransform& rt, Rect& local, RectFrame& frame) {
    const Vector2 size = c.Size();
    local = {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
    if (c.IsWorldSpace()) {
        // The Transform is left alone here, because it is what places the canvas in the world.
        frame = {{0, 0}, {1, 1}};  // a world canvas's space starts at its pivot
        return;
    }
    // A screen canvas's space starts at the screen's bottom left; its Transform puts its pivot on
    // the screen in pixels, so that its elements' world positions are screen positions.
    frame = {rt.pivot * size, {1, 1}};
    const float f = c.scaleFactor();
    Transform* t = c.transform();
    const Vector3 at{rt.pivot * size * f, 0.0f};
    if (t->LocalPosition() != at) {
        t->SetLocalPosition(at);
    }
    if (t->LocalScale() != Vector3(f)) {
        t->SetLocalScale(Vector3(f));
    }
    if (t->LocalRotation() != Quat::identity) {
        t->SetLocalRotation(Quat::identity);
    }
}

namespace {

// The element's own rectangle, its mapping into canvas space and its root canvas.
bool Resolve(const RectTransform& rt, Rect& local, RectFrame& frame, Canvas*& canvas) {
    GameObject* go = rt.gameObject();
    if (auto* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) {
        canvas = c;
        RootLayout(*c, rt, local, frame);
        return true;
    }
    RectTransform* parent = ParentRectOf(go);
    if (!parent) {
        canvas = nullptr;
        RectTransform::Layout(rt, Rect{}, local, frame);
        return false;
    }
    Rect parentLocal;
    RectFrame parentFrame;
    const bool ok = Resolve(*parent, parentLocal, parentFrame, canvas);
    RectFrame toParent;
    RectTransform::Layout(rt, parentLocal, local, toParent);
    // The pivot is carried through the parent's frame and the scales multiply: an element at 0.5
    // in a parent at 2 ends up at 1.
    frame = {parentFrame.Apply(toParent.offset), parentFrame.scale * toParent.scale};
    return ok;
}

}  // namespace

// Places an element in its parent's rectangle. With a parent spanning -400 to 400 in x, anchors 0
// and 1, a sizeDelta of -20 and a pivot of 0.5, the width is 780 and the anchor reference is 0.
void RectTransform::Layout(const RectTransform& c, const Rect& parent, Rect& local, RectFrame& toParent) {
    const Vector2 aMin = parent.min() + c.anchorMin * parent.size();
    const Vector2 aMax = parent.min() + c.anchorMax * parent.size();
    const Vector2 size = (aMax - aMin) + c.sizeDelta;
    const Vector2 anchorRef = aMin + (aMax - aMin) * c.pivot;
    // Someone moved the Transform since the last layout (or placed it before the first one).
    auto& self = const_cast<RectTransform&>(c);
    Transform* t = c.transform();
    const Vector3 lp = t->LocalPosition();
    const Vector2 now{lp.x, lp.y};
    // The Transform no longer holds what was last written, so the difference is a move: written
    // (100, 50) and now (110, 50) adds 10 to anchoredPosition.x.
    if (c.hasWritten && now != c.written) {
        self.anchoredPosition += now - c.written;
    } else if (!c.hasWritten && now != Vector2{0, 0}) {
        self.anchoredPosition = now - anchorRef;
    }
    const Vector2 pivotAt = anchorRef + c.anchoredPosition;
    if (!c.hasWritten || now != pivotAt) {
        // Only x and y belong to the layout; z is kept as it was set.
        t->SetLocalPosition({pivotAt, lp.z});
    }
    // Must equal what the Transform now holds, or the next layout would mistake its own write for
    // a move.
    c.written = pivotAt;
    c.hasWritten = true;
    local = {-c.pivot.x * size.x, -c.pivot.y * size.y, size.x, size.y};
    const Vector3 s = c.transform()->LocalScale();
    toParent = {pivotAt, {s.x, s.y}};
}

// Adds the RectTransform when the object has none, so the result is null only for a null object or
// a failed add.
RectTransform* RectOf(GameObject* go) {
    if (!go) {
        return nullptr;
    }
    if (auto* r = go->GetComponent<RectTransform>()) {
        return r;
    }
    return go->AddComponent<RectTransform>();
}

// In the element's own units with the pivot at (0, 0), so the minimum is negative for a pivot
// inside the rectangle.
Rect RectTransform::rect() const {
    Rect local;
    RectFrame frame;
    Canvas* canvas = nullptr;
    Resolve(*this, local, frame, canvas);
    return local;
}

RectFrame RectTransform::CanvasFrame() const {
    Rect local;
    RectFrame frame;
    Canvas* canvas = nullptr;
    Resolve(*this, local, frame, canvas);
    return frame;
}

Rect RectTransform::CanvasRect() const {
    Rect local;
    RectFrame frame;
    Canvas* canvas = nullptr;
    Resolve(*this, local, frame, canvas);
    const Vector2 a = frame.Apply(local.min()), b = frame.Apply(local.max());
    // A negative scale swaps the corners, so they are sorted again to keep the size positive.
    const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Bounds all four corners, as a world canvas may appear turned or in perspective, where two
// opposite corners are not enough. If one corner cannot be projected the whole call fails and out
// is left unchanged.
bool RectTransform::ScreenRect(Rect& out) const {
    Rect local;
    RectFrame frame;
    Canvas* canvas = nullptr;
    if (!Resolve(*this, local, frame, canvas)) {
        return false;
    }
    const Vector2 corners[4] = {
        local.min(), {local.x + local.width, local.y}, local.max(), {local.x, local.y + local.height}};
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const auto& c : corners) {
        Vector2 s;
        if (!canvas->CanvasToScreen(frame.Apply(c), s)) {
            return false;
        }
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

bool RectTransform::ScreenPosition(Vector2& out) const {
    Rect local;
    RectFrame frame;
    Canvas* canvas = nullptr;
    if (!Resolve(*this, local, frame, canvas)) {
        return false;
    }
    // The origin of the element's own space is its pivot.
    return canvas->CanvasToScreen(frame.Apply({0, 0}), out);
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = gameObject()->transform(); t; t = t->Parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
            // The climb goes on after a match, so the topmost canvas wins over a nested one.
            found = c;
        }
    }
    return found;
}

RectTransform* RectTransform::ParentRect() const {
    return ParentRectOf(gameObject());
}

// Covers the parent exactly, whatever the pivot. The Transform follows at the next layout.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// Solves Layout's size formula for sizeDelta: with anchors 0.25 and 0.75 in a parent 400 wide the
// span is 200, so a size of 260 needs a sizeDelta of 60. A later change of the parent's size
// changes the result again unless the anchors coincide.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const int a = std::clamp(axis, 0, 1);
    Rect parent;
    if (auto* p = ParentRect()) {
        parent = p->rect();
    }
    const float span = (anchorMax[a] - anchorMin[a]) * parent.size()[a];
    sizeDelta[a] = size - span;
}

// True means the point could be mapped, not that it lies inside the rectangle. The camera argument
// is ignored; world canvases use the projection set on Canvas. On failure localPoint is (0, 0).
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const void*, Vector2& localPoint) {
    localPoint = {0, 0};
    if (!rect) {
        return false;
    }
    Canvas* canvas = rect->GetCanvas();
    if (!canvas) {
        return false;
    }
    Vector2 cp;
    if (!canvas->ScreenToCanvas(screenPoint, cp)) {
        return false;
    }
    localPoint = rect->CanvasFrame().Unapply(cp);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const void* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect->rect().Contains(local);
}

// Gives the pivot's place on the screen. Failure also gives (0, 0), which a caller cannot tell
// from the bottom left corner.
Vector2 RectTransformUtility::WorldToScreenPoint(const void*, const RectTransform* rect) {
    Vector2 s{0, 0};
    if (rect) {
        rect->ScreenPosition(s);
    }
    return s;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const void* cam, const Vector3& world) {
    // Without a camera the point is taken as pixels already, which holds for elements of a screen
    // canvas because RootLayout puts its Transform in pixels. The camera passed in only selects
    // the branch; the shared projection does the work.
    if (!cam) {
        return {world.x, world.y};
    }
    Vector2 s{0, 0};
    Canvas::ProjectWorld(world, s);
    return s;
}

}  // namespace engine::ui
