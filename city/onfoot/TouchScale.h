#pragma once
// Zooms a camera by its field of view: the mouse wheel, or a two-finger pinch on a touch screen
// (pinching in widens the view), within 120..165 degrees. A view left outside that range is put
// back just beyond it (110 or 170) every frame until the player zooms.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

class TouchScale : public engine::Component {
public:
    const float MouseZoomSpeed = 15.0f;
    const float TouchZoomSpeed = 0.1f;
    const float ZoomMinBound = 120.0f;
    const float ZoomMaxBound = 165.0f;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
    // Adds `amount` degrees to the view, within the bounds.
    void Zoom(float amount);
};
