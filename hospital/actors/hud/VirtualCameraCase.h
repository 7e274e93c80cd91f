#pragma once
// One named virtual camera of the hospital (editor record of the camera controller).
#include "hospital/actors/hud/CameraType.h"

namespace engine {
class VirtualCamera;
}

namespace Tarvel {

struct VirtualCameraCase {
    Tarvel::CameraType cameraType = Tarvel::CameraType::Start;
    engine::VirtualCamera* virtualCamera = nullptr;

    Tarvel::CameraType CameraType() const { return cameraType; }
    engine::VirtualCamera* VirtualCamera() const { return virtualCamera; }
};

}  // namespace Tarvel
