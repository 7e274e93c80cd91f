#pragma once
// The root of a UI tree: drawn over the 3D frame (screen space), or placed in the world and seen
// through the main camera (world space). A CanvasScaler on the same object sets the scale factor.
#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Camera* worldCamera = nullptr;  // screen space with a camera: drawn as an overlay all the same
    float planeDistance = 100.0f;

    // Pixels per canvas unit of a screen canvas; 1 for world canvases.
    float scaleFactor() const;
    bool isRootCanvas() const;
    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // The canvas's own size: the screen over the scale factor, or the rect's size in the world.
    Vector2 Size() const;

    // Canvas space to screen pixels (origin bottom left) and back.
    bool CanvasToScreen(Vector2 canvasPoint, Vector2& screen) const;
    bool ScreenToCanvas(Vector2 screen, Vector2& canvasPoint) const;

    // How world canvases meet the main camera: world point to screen pixels (origin bottom
    // left; false behind the camera), and a screen point to a world ray. The renderer sets them.
    using WorldToScreenFn = std::function<bool(const Vector3& world, Vector2& screen)>;
    using ScreenRayFn = std::function<bool(Vector2 screen, Vector3& origin, Vector3& direction)>;
    static void SetCameraProjection(WorldToScreenFn worldToScreen, ScreenRayFn screenRay);
    static bool ProjectWorld(const Vector3& world, Vector2& screen);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
