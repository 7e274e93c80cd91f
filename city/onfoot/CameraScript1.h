#pragma once
// A follow camera behind a helicopter: it glides to a point behind and above it (the wheel pulls
// it back and up), looks along the helicopter's heading tipped 14 degrees down, or lets the mouse
// look round when free mouse movement is on. It follows the helicopter tagged "Player1";
// CameraScript2 is the same camera for the one tagged "Player2".
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class HelicopterControl;
}

class CameraScript1 : public engine::Component {
public:
    engine::Vector3 positionBehindHeli{0.0f, 2.0f, -4.0f};
    float cameraFollowPositionTime = 0.1f;  // 0..1 in the editor
    bool freeMouseMovement = false;
    float mouseSensitvity = 100.0f;
    float mouseFollowTime = 0.2f;
    const float zScrollAmountSensitivity = 1.0f;
    const float yScrollAmountSensitivity = -0.5f;

    engine::Ref<engine::GameObject> ourDrone;
    engine::Vector3 velocitiCameraFollow{0.0f};
    float mouseXwanted = 0.0f, mouseYwanted = 0.0f;
    float currentXPos = 0.0f, currentYPos = 0.0f;
    float xVelocity = 0.0f, yVelocity = 0.0f;
    float zScrollValue = 0.0f, yScrollValue = 0.0f;

    // The tag of the helicopter this camera follows.
    virtual const char* DroneTag() const { return "Player1"; }
    // The head-tracking reference: the gyroscope's attitude when last recentred (U).
    engine::Quaternion TrackingReference() const { return trackingReference; }
    int Recentres() const { return recentres; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Recentre();
    void FollowDrone(float dt);
    void LookAtDrone(float dt);
    void ScrollBackAndUp();
    // The helicopter's heading, from its control (on it or a parent) or its own yaw.
    float DroneYaw() const;

    engine::Quaternion trackingReference{1, 0, 0, 0};
    int recentres = 0;
};
