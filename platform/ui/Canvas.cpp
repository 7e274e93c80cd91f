/*
 * Converts points between canvas units, screen pixels and the world, and works out how large a
 * canvas is. A screen canvas needs only its scale factor: multiply to reach pixels, divide to come
 * back. A world canvas goes through its Transform and two projection functions that all canvases
 * share; until SetCameraProjection has set them, those conversions return false. Enabling and
 * disabling a canvas adds it to and takes it from the UISystem's tracking.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {
namespace {
Canvas::WorldToScreenFn& WorldToScreenHook() {
    static Canvas::WorldToScreenFn fn;
    return fn;
}
Canvas::ScreenRayFn& ScreenRayHook() {
    static Canvas::ScreenRayFn fn;
    return fn;
}
}  // namespace

// Blends the two ratios as powers of two. With an 800x600 reference, a 1600x300 screen and a match
// of 0.5, the logs are 1 and -1, their middle is 0, and the scale is 1.
float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    }
    // A zero or negative size would put infinity or NaN into the logarithms and from there into
    // every layout.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1.0f;
    }
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

void Canvas::Awake() {
    RectOf(gameObject());
    UISystem::Get();
    World::Current().Get<EventSystem>();
}

void Canvas::OnEnable() {
    UISystem::Get().Track(this);
}

void Canvas::OnDisable() {
    // Never made anew on the way out: the world may be closing.
    if (auto* ui = World::Current().Find<UISystem>()) {
        ui->Untrack(this);
    }
}

// Size and ScreenToCanvas divide by this, so it must not be 0.
float Canvas::scaleFactor() const {
    if (IsWorldSpace()) {
        return 1.0f;
    }
    if (auto* s = GetComponent<CanvasScaler>(); s && s->Enabled()) {
        return s->ScaleFor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    }
    return 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->Parent(); t; t = t->Parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Vector2 Canvas::Size() const {
    if (IsWorldSpace()) {
        auto* r = GetComponent<RectTransform>();
        return r ? r->sizeDelta : Vector2{0, 0};
    }
    const float f = scaleFactor();
    return {static_cast<float>(Screen::width) / f, static_cast<float>(Screen::height) / f};
}

bool Canvas::CanvasToScreen(Vector2 p, Vector2& screen) const {
    if (!IsWorldSpace()) {
        screen = p * scaleFactor();
        return true;
    }
    return ProjectWorld(transform()->TransformPoint(Vector3(p, 0.0f)), screen);
}

// For a world canvas, casts the screen point as a ray and meets it with the plane through the
// Transform's position.
bool Canvas::ScreenToCanvas(Vector2 screen, Vector2& p) const {
    if (!IsWorldSpace()) {
        p = screen / scaleFactor();
        return true;
    }
    Vector3 origin, dir;
    if (!ScreenRayHook() || !ScreenRayHook()(screen, origin, dir)) {
        return false;
    }
    const Vector3 normal = transform()->Forward();
    const float denom = Vec3::Dot(normal, dir);
    // The ray runs along the plane, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) {
        return false;
    }
    const float t = Vec3::Dot(transform()->Position() - origin, normal) / denom;
    // The plane is met behind the ray's origin.
    if (t < 0) {
        return false;
    }
    const Vector3 local = transform()->InverseTransformPoint(origin + dir * t);
    p = {local.x, local.y};
    return true;
}

void Canvas::SetCameraProjection(WorldToScreenFn worldToScreen, ScreenRayFn screenRay) {
    WorldToScreenHook() = std::move(worldToScreen);
    ScreenRayHook() = std::move(screenRay);
}

bool Canvas::ProjectWorld(const Vector3& world, Vector2& screen) {
    return WorldToScreenHook() && WorldToScreenHook()(world, screen);
}

}  // namespace engine::ui
