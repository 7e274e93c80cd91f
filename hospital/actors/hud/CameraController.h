#pragma once
// Sits on the real camera and picks which named virtual camera the brain shows: the enabled one
// holds the active priority, all others the inactive one. Until SetMainTarget aims every camera at
// the player the brain stays off.
#include <map>
#include <vector>

#include "hospital/actors/hud/VirtualCameraCase.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class CameraBrain;
class Transform;
}  // namespace engine

namespace Tarvel {

class CameraController : public engine::Component {
public:
    static constexpr int ACTIVE_CAMERA_PRIORITY = 100;
    static constexpr int UNACTIVE_CAMERA_PRIORITY = 0;

    engine::CameraBrain* cameraBrain = nullptr;     // editor
    CameraType firstCamera = CameraType::Start;     // editor
    std::vector<VirtualCameraCase> virtualCameras;  // editor; each type at most once

    void Awake() override;
    void OnDestroy() override;

    static void EnableCamera(CameraType cameraType);
    // The case of that type, or null (with a log line) when the scene has none.
    static VirtualCameraCase* GetCamera(CameraType cameraType);
    static void SetMainTarget(engine::Transform* target);
    static engine::Camera* MainCamera();
    static engine::Transform* MainTarget();
    static CameraController* Instance();
    // The enabled case, or null before the first EnableCamera.
    static const VirtualCameraCase* ActiveVirtualCamera();

private:
    std::map<CameraType, int> virtualCamerasLink;
    engine::Camera* mainCamera = nullptr;
    engine::Ref<engine::GameObject> mainTarget;
    int activeIndex = -1;
};

}  // namespace Tarvel
