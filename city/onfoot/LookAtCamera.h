#pragma once
// A billboard: its object faces the camera (the main one unless it is given one), every frame or
// only once when it starts.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

class LookAtCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> lookAtCamera;
    bool lookOnlyAtCreation = false;

    void Start() override;
    void Update() override;
    void LookCam();
};
