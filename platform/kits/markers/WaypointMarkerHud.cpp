/*
 * Draws a marker for each waypoint: a ring over a target on screen, or an arrow near the edge
 * pointing towards one that is not, both with the distance. In each late frame EnsureWidgets first
 * grows the widgets and sizes the views to the marker list, then Lay fills a View and places the
 * widgets for each marker. Widgets, views and markers share one index, and Show switches between
 * hidden, ring and arrow. GetView hands out the last results.
 */
#include "platform/kits/markers/WaypointMarkerHud.h"

#include <charconv>

#include "platform/render/Camera.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace engine {
namespace {

enum Mode { kHidden = 0, kRing = 1, kArrow = 2 };

constexpr float kLabelWidth = 112.0f, kLabelHeight = 34.0f;

ui::Image* Picture(GameObject* parent, const char* name, const char* sprite, Color color, float size) {
    ui::Image* img = ui::UIBuilder::CreateImage(parent, name, color, ui::SpriteBank::Get(sprite));
    img->raycastTarget = false;  // markers never take a tap meant for the game
    ui::UIBuilder::Place(img->gameObject(), {0.5f, 0.5f}, {0, 0}, {size, size});
    return img;
}

}  // namespace

const WaypointMarkerHud::View& WaypointMarkerHud::GetView(std::size_t index) const {
    // Static, so the reference returned for an index out of range stays valid.
    static const View none;
    return index < views.size() ? views[index] : none;
}

void WaypointMarkerHud::OnDisable() {
    for (Widgets& w : widgets) Show(w, kHidden);
    for (View& v : views) v.visible = false;
}

void WaypointMarkerHud::EnsureWidgets() {
    if (!canvas) {
        canvas = ui::UIBuilder::CreateCanvas("Waypoint Markers", sortingOrder);
        canvas->transform()->SetParent(transform(), false);
    }
    // Widgets only grow: a shorter list leaves spare ones that are reused if it grows again, with
    // the colour and sizes they were built with.
    while (widgets.size() < markers.size()) {
        const std::string n = "Marker " + std::to_string(widgets.size());
        GameObject* root = ui::UIBuilder::CreateObject(canvas->gameObject(), n);
        ui::RectTransform* rt = ui::UIBuilder::Place(root, {0, 0}, {0, 0}, {ringSize, ringSize});
        rt->pivot = {0.5f, 0.5f};
        const Color c = markers[widgets.size()].color;
        Widgets w;
        w.root = root;
        w.ring = Picture(root, "Ring", "ring", c, ringSize)->gameObject();
        w.arrow = Picture(root, "Arrow", "pointer", c, arrowSize)->gameObject();
        ui::Image* pill = ui::UIBuilder::CreateImage(root, "Distance", {0.1f, 0.12f, 0.18f, 0.72f});
        pill->raycastTarget = false;
        pill->cornerRadius = kLabelHeight * 0.5f;
        ui::UIBuilder::Place(pill->gameObject(), {0.5f, 0.5f}, {0, 0}, {kLabelWidth, kLabelHeight});
        ui::Text* text = ui::UIBuilder::CreateText(pill->gameObject(), "Text", "", fontSize, {1, 1, 1, 1});
        text->bold = true;
        text->raycastTarget = false;
        ui::UIBuilder::Place(text->gameObject(), {0.5f, 0.5f}, {0, 0}, {kLabelWidth, kLabelHeight});
        w.label = pill->gameObject();
        w.text = text;
        root->SetActive(false);
        // Matches the inactive root, as Show relies on this value and skips the work when the mode
        // is unchanged.
        w.shown = kHidden;
        widgets.push_back(w);
    }
    views.resize(markers.size());
}

void WaypointMarkerHud::Show(Widgets& w, int mode) {
    if (w.shown == mode) return;
    w.shown = mode;
    if (GameObject* root = w.root.Get()) root->SetActive(mode != kHidden);
    if (GameObject* ring = w.ring.Get()) ring->SetActive(mode == kRing);
    if (GameObject* arrow = w.arrow.Get()) arrow->SetActive(mode == kArrow);
}

void WaypointMarkerHud::LateUpdate() {
    EnsureWidgets();
    Camera* cam = camera ? camera.Get() : Camera::main();
    Vector3 from{0.0f};
    // Distances count from the player, or from the camera when there is none.
    if (Transform* player = LocalPlayer.Get()) {
        from = player->Position();
    } else if (cam) {
        from = cam->transform()->Position();
    }
    for (std::size_t i = 0; i < markers.size(); ++i) Lay(i, markers[i], cam, from);
    // Markers taken off the list leave their pieces behind: keep those out of sight.
    for (std::size_t i = markers.size(); i < widgets.size(); ++i) Show(widgets[i], kHidden);
}

void WaypointMarkerHud::Lay(std::size_t index, const WaypointMarker& marker, Camera* cam, const Vector3& from) {
    Widgets& w = widgets[index];
    View& view = views[index];
    Transform* target = marker.m_Target.Get();
    ui::Canvas* c = canvas.Get();
    if (marker.Hide || !target || !cam || !c) {
        // The other View fields keep their last values while hidden, so check visible before
        // reading them.
        view.visible = false;
        Show(w, kHidden);
        return;
    }
    const Vector3 point = target->Position() + marker.offset;
    const float width = static_cast<float>(cam->pixelWidth()), height = static_cast<float>(cam->pixelHeight());
    const Vector3 projected = cam->WorldToScreenPoint(point);
    // Points nearer than the near plane count as behind too, so they get the arrow.
    const bool inFront = projected.z > cam->nearClipPlane;
    const float scale = c->scaleFactor();
    // On screen only while the ring and the distance under it fit; nearer the edge the arrow
    // takes over, so that nothing is cut off.
    const float side = edgeMargin * scale, top = ringSize * 0.5f * scale,
                bottom = (ringSize * 0.5f + kLabelHeight + 4.0f) * scale;
    // With ringSize 64 and scale 1, the point needs 32 pixels free above it and 32 + 34 + 4 = 70
    // below.
    const bool onScreen = inFront && projected.x >= side && projected.x <= width - side &&
                          projected.y >= bottom && projected.y <= height - top;

    const Vector2 centre{width * 0.5f, height * 0.5f};
    Vector2 at{projected.x, projected.y};
    Vector2 direction{0.0f, -1.0f};
    if (!onScreen) {
        // The way to turn: on the screen's plane for a point in front; for one behind (whose
        // projection comes out mirrored) to the side it lies on, or down when straight behind.
        Vector2 d = at - centre;
        if (!inFront) {
            const Vector3 local = Quat::Inverse(cam->transform()->Rotation()) * (point - cam->transform()->Position());
            // A sideways offset within about 1% of the depth counts as straight behind: 50 m back,
            // that is roughly half a metre.
            d = std::fabs(local.x) > 0.01f * std::fabs(local.z) + 1e-4f ? Vector2{local.x, 0.0f} : Vector2{0.0f, -1.0f};
        }
        direction = Vec2::Normalize(d);
        const float margin = edgeMargin * scale;
        const Vector2 half{std::max(1.0f, centre.x - margin), std::max(1.0f, centre.y - margin)};
        // Distance along the direction to the nearer wall of the inset rectangle. On 1920 x 1080
        // with a 60 pixel margin, half is 900 x 480; direction (0.8, 0.6) gives min(1125, 800) =
        // 800, so the arrow sits at (1600, 1020). A component near zero counts as infinitely far,
        // which avoids dividing by it.
        const float reach = std::min(std::fabs(direction.x) > 1e-6f ? half.x / std::fabs(direction.x) : Mathf::Infinity,
                                     std::fabs(direction.y) > 1e-6f ? half.y / std::fabs(direction.y) : Mathf::Infinity);
        at = centre + direction * reach;
    }

    view.visible = true;
    view.onScreen = onScreen;
    view.screen = at;
    // Zero degrees is an arrow pointing up, hence the 90 taken off: up gives 90 - 90 = 0, right
    // gives 0 - 90 = -90.
    view.arrowDegrees = onScreen ? 0.0f : std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.0f;
    view.metres = Mathf::RoundToInt(Vec3::Distance(from, target->Position()));

    Show(w, onScreen ? kRing : kArrow);
    Vector2 local;
    c->ScreenToCanvas(at, local);
    if (auto* rt = ui::RectOf(w.root.Get())) rt->anchoredPosition = local;
    if (!onScreen)
        if (GameObject* arrow = w.arrow.Get()) arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, view.arrowDegrees});
    // For the arrow, the pill's half extents are weighted by the direction: pointing straight
    // right moves the pill left by half the arrow + 56 + 6, straight up moves it down by half the
    // arrow + 17 + 6.
    if (auto* labelRect = ui::RectOf(w.label.Get())) {
        // Below the ring; beside the arrow, on the side towards the middle of the screen.
        labelRect->anchoredPosition =
            onScreen ? Vector2{0.0f, -(ringSize + kLabelHeight) * 0.5f - 4.0f}
                     : -direction * (arrowSize * 0.5f + kLabelWidth * 0.5f * std::fabs(direction.x) +
                                     kLabelHeight * 0.5f * std::fabs(direction.y) + 6.0f);
    }
    if (view.metres != w.shownMetres) {
        // Only a change of the figure builds a new string, so a steady frame allocates nothing.
        char digits[16];
        // to_chars writes no terminator, so the end pointer bounds the text; 16 characters hold
        // any 32-bit int.
        const auto end = std::to_chars(digits, digits + sizeof digits, view.metres).ptr;
        view.label.assign(digits, end);
        view.label += " m";
        if (ui::Text* text = w.text.Get()) text->text = view.label;
        w.shownMetres = view.metres;
    }
}

}  // namespace engine
