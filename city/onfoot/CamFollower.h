#pragma once
// A slow-motion camera by the road: when a vehicle drives into its volume it shows its camera and
// hands the main camera to the camera brain.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class CamFollower : public engine::Component {
public:
    engine::Ref<engine::GameObject> slowmotioncam;
    engine::Ref<engine::GameObject> cameraMain;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
