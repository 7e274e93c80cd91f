#pragma once
// A third-person camera that orbits a target: it looks at a pivot (the target plus an offset),
// from a distance the player zooms (mouse wheel, two-finger pinch) and at angles the player
// drags (one finger or the mouse's left button, the right button, the gamepad's right stick).
// It follows the pivot smoothly and pulls in when a wall stands between the pivot and the
// camera, so it never looks through geometry. It writes its object's transform each late frame.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace engine {

class OrbitCamera : public Component {
public:
    // The pivot is the target's position plus this offset turned by the camera's yaw: x to the
    // right of the view (over the shoulder), y up, z along the view.
    Vector3 targetOffset{0.0f, 1.6f, 0.0f};

    float distance = 4.0f;  // wanted distance from the pivot; zoom changes it within the bounds
    float minDistance = 1.5f;
    float maxDistance = 10.0f;
    float wheelZoomSpeed = 1.0f;    // metres per notch of the wheel ("Mouse ScrollWheel" 0.1)
    float pinchZoomSpeed = 0.02f;   // metres per pixel the fingers close or open
    float stickZoomSpeed = 4.0f;    // metres per second from the gamepad's shoulder buttons

    // Degrees. Pitch is how far the camera looks down (negative: up from below).
    float yaw = 0.0f;
    float pitch = 15.0f;
    float minPitch = -30.0f;
    float maxPitch = 75.0f;
    float dragDegreesPerPixel = 0.25f;  // a finger or the mouse
    float stickDegreesPerSecond = 140.0f;
    bool invertY = false;

    // Which inputs steer it; a scene that zooms the field of view itself turns zoomInput off.
    bool rotateInput = true;
    bool zoomInput = true;
    bool touchInput = true;  // off where touches fly a vehicle
    bool stickInput = true;  // the gamepad's right stick and shoulders; off where they fly one

    // With no rotation from the player for `alignDelay` seconds, the yaw swings round behind
    // the target's heading (a chase view for vehicles).
    bool alignBehindTarget = false;
    float alignDelay = 1.5f;
    float alignDegreesPerSecond = 90.0f;

    float followSmoothTime = 0.08f;  // seconds the pivot lags the target
    float returnSmoothTime = 0.35f;  // seconds to ease back out after a wall let go

    // What it keeps clear of, and how far: the camera's own sphere.
    int collisionMask = Physics::DefaultRaycastLayers;
    float collisionRadius = 0.25f;
    float minPullInDistance = 0.3f;

    Transform* Target() const;
    // Jumps to the new target (no glide across the map).
    void SetTarget(Transform* target);

    // The distance used this frame, after pull-in: at most `distance`.
    float CurrentDistance() const { return currentDistance; }
    bool IsPulledIn() const { return pulledIn; }
    Vector3 Pivot() const { return pivot; }

    // Turns and zooms as input would (on-screen buttons, scripts).
    void Rotate(float yawDegrees, float pitchDegrees);
    void Zoom(float metres);
    // Puts the camera where it belongs now, without smoothing.
    void Snap();

    // The gamepad's zoom buttons in the binding table: "ZoomIn" (LB) and "ZoomOut" (RB).
    static constexpr const char* kZoomIn = "ZoomIn";
    static constexpr const char* kZoomOut = "ZoomOut";
    static void DefineActions();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ReadInput(float dt);
    void ReadTouches(float& yawDelta, float& pitchDelta, float& zoomDelta);
    void Place(float dt, bool snap);
    Vector3 WantedPivot() const;
    float ClearDistance(const Vector3& from, const Vector3& direction, float wanted) const;
    bool IsOwnCollider(const Transform* hit) const;

    Ref<GameObject> target;
    Vector3 pivot{0.0f};
    Vector3 pivotVelocity{0.0f};
    float currentDistance = 4.0f;
    float distanceVelocity = 0.0f;
    bool pulledIn = false;
    bool placed = false;
    float idleTime = 0.0f;
    // Fingers that went down on the UI (a button, a joystick): they do not turn the camera.
    std::vector<int> uiFingers;
    float lastPinch = -1.0f;
};

}  // namespace engine
