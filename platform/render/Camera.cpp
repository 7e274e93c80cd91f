/*
 * Picks the main camera and converts points between world, viewport (0..1 across the image) and
 * screen pixels. The forward path runs through the view and projection matrices; the way back is
 * worked out directly from the field of view or orthographic size, so a change to one path must be
 * matched in the other. In both directions z is the depth along the camera's view, in world units.
 */
#include "platform/render/Camera.h"

#include "platform/app/Screen.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// The highest depth wins; on a tie the strict comparison keeps the camera listed first. Null when
// there is no registry or no tagged camera.
Camera* Camera::main() {
    auto* reg = World::Current().Find<RenderRegistry>();
    if (!reg) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : reg->Cameras())
        if (c->CompareTag("MainCamera") && (!best || c->depth > best->depth)) best = c;
    return best;
}

// At least 1, so that aspect() and the divisions by screen size never meet zero.
int Camera::pixelWidth() const { return std::max(1, Screen::width); }
int Camera::pixelHeight() const { return std::max(1, Screen::height); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The camera's pose without scale, inverted: view space looks along +z, x right, y up. A
    // rigid pose inverts by turning back and moving back, without a general inverse.
    const Quaternion back = glm::conjugate(transform()->Rotation());
    Matrix4x4 m = glm::mat4_cast(back);
    // Unrotated at (0, 0, -10), this column becomes (0, 0, 10), so the world origin lies at depth
    // 10.
    m[3] = Vector4(-(back * transform()->Position()), 1.0f);
    return m;
}

Matrix4x4 Camera::projectionMatrix() const {
    // Left-handed to clip space with depth -1..1, as OpenGL (and ES) expect.
    if (orthographic) {
        // orthographicSize is half the height: size 5 at aspect 2 shows 20 by 10 units.
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // In perspective w equals the view depth, so a point in the camera's own plane would divide by
    // zero. Points behind keep their negative w and come out mirrored; callers tell them by a
    // negative z.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Point at depth z along the camera's view through the viewport point.
    const Vector2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    Vector3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, viewport.z};
    } else {
        // Half the view's height at depth 1. With a 90 degree field of view it is 1, so at depth
        // 10 the top edge lies 10 units above the centre.
        const float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        local = {ndc.x * t * aspect() * viewport.z, ndc.y * t * viewport.z, viewport.z};
    }
    return transform()->Position() + transform()->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Two depths along the same viewport point give the direction in both projections; the z
    // passed in is ignored.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth()),
                               screen.y / static_cast<float>(pixelHeight()), 0.0f});
}

void Camera::OnEnable() { World::Current().Get<RenderRegistry>().Add(this); }
void Camera::OnDisable() {
    if (auto* reg = World::Current().Find<RenderRegistry>()) reg->Remove(this);
}
Camera::~Camera() {
    if (World* w = World::TryCurrent())
        if (auto* reg = w->Find<RenderRegistry>()) reg->Remove(this);
}

}  // namespace engine
