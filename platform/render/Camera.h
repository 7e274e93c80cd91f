#pragma once
// A point of view: a perspective (or orthographic) projection of the world onto the screen.
// It looks along its object's +z with +y up; screen points are pixels from the bottom left,
// with z the distance in front of the camera.
#include <array>

#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/scene/Component.h"

namespace engine {

enum class CameraClearFlags : unsigned char { Skybox, SolidColor, Depth };

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height
    // Per layer: objects of that layer farther than this are not drawn; 0 means the far plane.
    std::array<float, 32> layerCullDistances{};
    bool layerCullSpherical = false;  // distance from the camera rather than along its view
    int cullingMask = ~0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;  // several cameras: the highest draws

    // The camera tagged "MainCamera" that is active and enabled; null when there is none.
    static Camera* main();

    // Size of the area drawn: the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace engine
