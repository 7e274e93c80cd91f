/*
 * Each frame applies the wheel zoom, finds whom to follow, then sizes and shifts the picture and
 * places the marker on it. ToPicture turns the world position into the fractions that both the
 * shift and the marker use.
 */
#include "city/ambience/MapMover.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

engine::Vector2 MapMover::ToPicture(const engine::Vector3& p) const {
    // The lower bound keeps an empty area from dividing by zero. With area (-100, -50, 300, 150),
    // the point x = 100, z = 50 gives (200 / 400, 100 / 200) = (0.5, 0.5).
    const float w = std::max(area.z - area.x, 1e-3f), d = std::max(area.w - area.y, 1e-3f);
    return {(p.x - area.x) / w, (p.z - area.y) / d};
}

void MapMover::ZoomBy(float factor) { zoom = std::clamp(zoom * factor, minZoom, maxZoom); }

void MapMover::LateUpdate() {
    engine::ui::RectTransform* pic = picture.Get();
    if (!pic) return;
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    // The two factors are reciprocal, so one step in and one step out cancel unless a zoom limit
    // cuts in.
    if (wheel != 0.0f) ZoomBy(wheel > 0 ? 1.15f : 1.0f / 1.15f);
    if (!target) target = engine::GameObject::FindWithTag("dambul");
    engine::Transform* who = target ? target->transform() : nullptr;
    if (!who)
        if (engine::Camera* cam = engine::Camera::main()) who = cam->transform();
    if (!who) return;
    const engine::Vector2 uv = ToPicture(who->Position());
    // The size is set first because the shift below is scaled by it. At zoom 2 a 1000 unit picture
    // is 2000 wide, and uv (0.75, 0.5) shifts it by (-500, 0).
    pic->sizeDelta = pictureSize * zoom;
    // The player's spot on the picture goes to the middle of the screen.
    pic->anchoredPosition = -(uv - engine::Vector2(0.5f)) * pic->sizeDelta;
    if (engine::ui::RectTransform* m = marker.Get()) {
        // Anchoring at the fractions keeps the marker on its spot at any zoom.
        m->SetAnchors(uv, uv);
        m->anchoredPosition = {0, 0};
        // The arrow points up for north; the player's yaw turns it clockwise.
        const engine::Vector3 f = who->Forward();
        // Facing +z gives 0 and facing +x gives 90.
        const float yaw = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
        m->transform()->SetLocalEulerAngles({0, 0, -yaw});
    }
}
