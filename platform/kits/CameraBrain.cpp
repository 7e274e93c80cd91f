/*
 * Each late frame takes the live camera from the registry, mixes its state with a stored starting
 * view and writes the result to the transform. The mix stays in output, which becomes the next
 * starting view when the live camera changes. The target is sampled afresh on each update, so a
 * moving camera is followed during its blend.
 */
#include "platform/kits/CameraBrain.h"

#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return active.Get();
}

float CameraBrain::BlendWeight() const {
    return blending ? defaultBlend.Weight(elapsed) : 1.0f;
}

void CameraBrain::OnEnable() {
    // Whatever happened while off, the first view after switching on is a cut.
    hasActive = false;
    blending = false;
    active.Reset();
}

void CameraBrain::LateUpdate() {
    ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime);
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* live = VirtualCameraRegistry::Current().Live();
    if (!live) {
        return;  // nothing to show: the camera stays where it is
    }
    // A camera that is gone reads as null and counts as a change. hasActive tells that case, which
    // may blend, from the first view, which cuts.
    if (!hasActive || active.Get() != live) {
        const bool cut = !hasActive || defaultBlend.IsCut();
        from = output;  // the view of this moment, mid-blend or not
        active = live;
        hasActive = true;
        blending = !cut;
        // The frame of the change adds no time, so a blend starts at weight 0.
        elapsed = 0.0f;
    } else if (blending) {
        elapsed += deltaTime;
        if (elapsed >= defaultBlend.time) {
            blending = false;
        }
    }
    const CameraState target = live->State();
    if (blending) {
        const float w = defaultBlend.Weight(elapsed);
        output.position = Vec3::LerpUnclamped(from.position, target.position, w);
        output.rotation = Quat::SlerpUnclamped(from.rotation, target.rotation, w);
        output.fieldOfView = Mathf::LerpUnclamped(from.fieldOfView, target.fieldOfView, w);
    } else {
        output = target;
    }
    Write();
}

void CameraBrain::Write() {
    transform()->SetPositionAndRotation(output.position, output.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->fieldOfView = output.fieldOfView;
    }
}

}  // namespace engine
