/*
 * Chooses the shown virtual camera by priority and aims all of them at one target. Awake registers
 * the single instance that the static calls work through, builds a map from type to list index,
 * and enables the first camera. Before Awake and after OnDestroy the static calls do nothing or
 * return null.
 */
#include "hospital/actors/hud/CameraController.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/kits/CameraBrain.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/render/Camera.h"

namespace Tarvel {

namespace {
engine::Ref<CameraController> cameraController;
}

CameraController* CameraController::Instance() {
    return cameraController.Get();
}

void CameraController::Awake() {
    cameraController = this;
    mainCamera = GetComponent<engine::Camera>();
    virtualCamerasLink.clear();
    // The map stores the index of the first case of each type. For Start, Main, Start it holds
    // Start at 0 and Main at 1; the third entry is logged and cannot be enabled.
    for (int i = 0; i < static_cast<int>(virtualCameras.size()); ++i) {
        if (!virtualCamerasLink.emplace(virtualCameras[i].cameraType, i).second) {
            engine::Log::Error("[Camera Controller]: camera type " +
                               std::to_string(static_cast<int>(virtualCameras[i].cameraType)) +
                               " is listed twice; the first is kept");
        }
    }
    // Without this reset a second Awake could take EnableCamera's early return and leave the
    // priorities unset.
    activeIndex = -1;
    if (cameraBrain) {
        cameraBrain->SetEnabled(false);
    }
    EnableCamera(firstCamera);
}

void CameraController::OnDestroy() {
    // Only the registered instance clears the reference, so an older controller destroyed late
    // does not remove its successor.
    if (cameraController.Get() == this) {
        cameraController.Reset();
    }
}

VirtualCameraCase* CameraController::GetCamera(CameraType cameraType) {
    CameraController* c = Instance();
    if (!c) {
        return nullptr;
    }
    auto it = c->virtualCamerasLink.find(cameraType);
    if (it == c->virtualCamerasLink.end()) {
        engine::Log::Error("[Camera Controller]: no virtual camera of type " +
                           std::to_string(static_cast<int>(cameraType)));
        return nullptr;
    }
    return &c->virtualCameras[it->second];
}

// Does nothing when that type is already active. An unknown type is logged by GetCamera and the
// current camera stays.
void CameraController::EnableCamera(CameraType cameraType) {
    CameraController* c = Instance();
    if (!c) {
        return;
    }
    if (c->activeIndex >= 0 && c->virtualCameras[c->activeIndex].cameraType == cameraType) {
        return;
    }
    VirtualCameraCase* chosen = GetCamera(cameraType);
    if (!chosen) {
        return;  // the priorities stay as they were
    }
    // All are lowered before one is raised, so two cameras cannot hold the active priority
    // together.
    for (VirtualCameraCase& vc : c->virtualCameras) {
        if (vc.virtualCamera) {
            vc.virtualCamera->priority = UNACTIVE_CAMERA_PRIORITY;
        }
    }
    // Subtracting the start of the vector turns the pointer back into an index: the third case
    // gives 2.
    c->activeIndex = static_cast<int>(chosen - c->virtualCameras.data());
    if (chosen->virtualCamera) {
        chosen->virtualCamera->priority = ACTIVE_CAMERA_PRIORITY;
    }
}

// The brain is off while the cameras are re-aimed and is moved to the target before it comes back
// on, so it starts from there and not from its old place. A null target clears follow and look-at,
// leaves the brain where it was and still switches it on.
void CameraController::SetMainTarget(engine::Transform* target) {
    CameraController* c = Instance();
    if (!c) {
        return;
    }
    c->mainTarget = target ? target->gameObject() : nullptr;
    if (c->cameraBrain) {
        c->cameraBrain->SetEnabled(false);
    }
    for (VirtualCameraCase& vc : c->virtualCameras) {
        if (vc.virtualCamera) {
            vc.virtualCamera->SetFollow(target);
            vc.virtualCamera->SetLookAt(target);
        }
    }
    if (c->cameraBrain) {
        if (target) {
            c->cameraBrain->transform()->SetPosition(target->Position());
        }
        c->cameraBrain->SetEnabled(true);
    }
}

engine::Camera* CameraController::MainCamera() {
    CameraController* c = Instance();
    return c ? c->mainCamera : nullptr;
}

// The target is held by reference, so this gives null once its object is destroyed.
engine::Transform* CameraController::MainTarget() {
    CameraController* c = Instance();
    engine::GameObject* go = c ? c->mainTarget.Get() : nullptr;
    return go ? go->transform() : nullptr;
}

const VirtualCameraCase* CameraController::ActiveVirtualCamera() {
    CameraController* c = Instance();
    return c && c->activeIndex >= 0 ? &c->virtualCameras[c->activeIndex] : nullptr;
}

}  // namespace Tarvel
