#pragma once
// Switches a camera object off half a second after the scene starts (an opening shot's camera).
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class CamAnjatox : public engine::Component {
public:
    engine::Ref<engine::GameObject> Cam;

    void Start() override;
    void HideCamera();
    ENGINE_METHODS(CamAnjatox, {"HideCamera", &CamAnjatox::HideCamera})
};
