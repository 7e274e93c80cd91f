#pragma once
// An inspection camera that orbits a target: drag to turn round it, the wheel (or Alt+Ctrl and a
// middle drag) to zoom; left alone for `autoRotate` seconds it starts turning by itself. It moves
// after every frame update, so it sees the scene as the frame left it.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class SmoothCameraOrbit1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 targetOffset{0.0f};
    float distance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomRate = 40;
    float zoomDampening = 5.0f;
    float autoRotate = 1.0f;  // seconds idle before turning by itself; 0 or less: never
    float autoRotateSpeed = 0.1f;

    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    engine::Quaternion currentRotation{1, 0, 0, 0};
    engine::Quaternion desiredRotation{1, 0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 position{0.0f};
    float idleTimer = 0.0f;
    float idleSmooth = 0.0f;

    void OnEnable() override { Init(); }
    void Start() override { Init(); }
    void LateUpdate() override;
    void Init();

    // Brings an angle into -360..360 by one turn and clamps it.
    static float ClampAngle(float angle, float min, float max);
};
