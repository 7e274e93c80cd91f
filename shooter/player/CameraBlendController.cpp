/*
 * Holds the current instance for others to reach and writes the blend time into the camera brain
 * on the same object, if there is one.
 */
#include "shooter/player/CameraBlendController.h"

#include "platform/kits/CameraBrain.h"
#include "platform/scene/GameObject.h"

void CameraBlendController::Awake() {
    Instance = this;
}

void CameraBlendController::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void CameraBlendController::SetBlendTime(float time) {
    if (auto* brain = GetComponent<engine::CameraBrain>()) {
        brain->defaultBlend.time = time;
    }
}
