/*
 * Turns the tracked canvases into draw commands and pointer targets. Lay picks the active root
 * canvases, sorts them back to front and walks each object tree with Visit, which hands layout,
 * opacity, rotation and raycast blocking down from parent to child. Build runs that pass with
 * drawing; Raycast runs it without and searches the targets from the end. Both refill the same
 * targets vector, so the list returned by Build is overwritten by the next layout.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {
namespace {

struct Walk {
    Canvas* canvas;
    UIDrawData* out;  // null: hit targets only
    std::vector<UIHitTarget>* targets;
};

// Visit takes this by value, so what one child changes never reaches its siblings.
struct Inherited {
    Rect local;
    RectFrame frame;
    float alpha = 1;
    bool blocks = true;
    float rotation = 0;
};

// Bounds on the screen of a rectangle in an element's own space.
bool ToScreen(const Walk& w, const Rect& local, const RectFrame& frame, Rect& screen) {
    // All four corners are mapped because a projected rectangle may be skewed; their minimum and
    // maximum give the upright box around it.
    const Vector2 corners[4] = {
        local.min(), {local.x + local.width, local.y}, local.max(), {local.x, local.y + local.height}};
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const auto& c : corners) {
        Vector2 s;
        if (!w.canvas->CanvasToScreen(frame.Apply(c), s)) {
            return false;
        }
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    screen = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

void Visit(const Walk& w, GameObject* go, Inherited in) {
    // Returning before the child loop hides the whole subtree, not just this object.
    if (!go->ActiveSelf() || go->IsDestroyPending()) {
        return;
    }
    // An object with a Canvas keeps the incoming rectangle and frame; for a root these already
    // come from RootLayout.
    if (auto* rt = go->GetComponent<RectTransform>(); rt && !go->GetComponent<Canvas>()) {
        RectFrame toParent;
        Rect local;
        RectTransform::Layout(*rt, in.local, local, toParent);
        in.frame = {in.frame.Apply(toParent.offset), in.frame.scale * toParent.scale};
        in.local = local;
        in.rotation += Quat::EulerAngles(go->transform()->LocalRotation()).z;
    }
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->Enabled()) {
        // A group of 0.5 inside another of 0.5 gives 0.25; with ignoreParentGroups it gives 0.5.
        if (g->ignoreParentGroups) {
            in.alpha = g->alpha;
            in.blocks = g->blocksRaycasts;
        } else {
            in.alpha *= g->alpha;
            in.blocks = in.blocks && g->blocksRaycasts;
        }
    }
    Rect screen;
    bool placed = false;
    for (const auto& c : go->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->Enabled()) {
            continue;
        }
        const bool target = graphic->raycastTarget && in.blocks;
        if (!w.out && !target) {
            continue;
        }
        // Bounds are worked out once, for the first graphic that needs them. If projection fails,
        // this object's graphics are dropped but its children are still visited.
        if (!placed && !(placed = ToScreen(w, in.local, in.frame, screen))) {
            break;
        }
        GraphicPlacement at;
        // Flips to a top-left origin: on a screen 720 high, y 100 with height 50 becomes 720 - 150
        // = 570.
        at.window = {screen.x, static_cast<float>(Screen::height) - (screen.y + screen.height), screen.width,
                     screen.height};
        // Screen pixels per local unit: 100 pixels for a height of 50 gives 2.
        at.pixelScale = in.local.height != 0 ? screen.height / std::fabs(in.local.height) : 1.0f;
        at.alpha = Mathf::Clamp01(in.alpha);
        // Brings the summed angle into a half turn either way: 270 becomes 810, then 90, then -90.
        at.rotation = std::fmod(in.rotation + 540.0f, 360.0f) - 180.0f;
        if (w.out) {
            graphic->Emit(at, *w.out);
        }
        if (target) {
            w.targets->push_back({graphic, screen});
        }
    }
    for (Transform* child : go->transform()->Children()) {
        Visit(w, child->gameObject(), in);
    }
}

}  // namespace

UISystem& UISystem::Get() {
    return World::Current().Get<UISystem>();
}

void UISystem::Track(Canvas* canvas) {
    // A canvas listed twice would be drawn twice, so repeated calls are ignored.
    if (std::find(live.begin(), live.end(), canvas) == live.end()) {
        live.push_back(canvas);
    }
}

void UISystem::Untrack(Canvas* canvas) {
    std::erase(live, canvas);
}

const std::vector<UIHitTarget>& UISystem::Build() {
    return Lay(true);
}

const std::vector<UIHitTarget>& UISystem::Lay(bool draw) {
    if (draw) {
        drawData.Clear();
    }
    targets.clear();
    roots.clear();
    for (Canvas* c : live) {
        GameObject* go = c->gameObject();
        if (!go->IsDestroyPending() && go->ActiveInHierarchy() && c->Enabled() && c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    // World canvases lie under the screen ones; then by sorting order, then by age.
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) {
            return a->IsWorldSpace();
        }
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->GetObjectId().index < b->GetObjectId().index;
    });
    for (Canvas* c : roots) {
        GameObject* go = c->gameObject();
        auto* rt = RectOf(go);
        Inherited in;
        RootLayout(*c, *rt, in.local, in.frame);
        Walk w{c, draw ? &drawData : nullptr, &targets};
        Visit(w, go, in);
    }
    return targets;
}

GameObject* UISystem::Raycast(Vector2 screen) {
    const auto& t = Lay(false);
    for (auto it = t.rbegin(); it != t.rend(); ++it) {
        if (it->screen.Contains(screen)) {
            return it->graphic->gameObject();
        }
    }
    return nullptr;
}

}  // namespace engine::ui
