#pragma once
// Sits on the real camera and shows the live virtual camera: each late frame it writes the live
// camera's view onto its own transform (and the Camera's field of view). When the live camera
// changes it blends from what it showed to the new one over the blend's time; a change during a
// blend starts from the view of that moment. Switched on, it cuts straight to the live camera.
#include "platform/core/Handle.h"
#include "platform/kits/CameraBlend.h"
#include "platform/kits/VirtualCamera.h"

namespace engine {

class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return blending; }
    // 0..1 through the current blend; 1 when not blending.
    float BlendWeight() const;
    // What the brain wrote last.
    const CameraState& Output() const { return output; }

    // Brings the view up to date now (the late frame does this by itself).
    void ManualUpdate(float deltaTime);

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Write();

    Ref<VirtualCamera> active;
    bool hasActive = false;
    bool blending = false;
    float elapsed = 0.0f;
    CameraState from;  // the view the blend leaves
    CameraState output;
};

}  // namespace engine
