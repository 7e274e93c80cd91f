#pragma once
// Wheels on the Rigidbody of the same object. Each wheel is a ray cast down from the top of its
// suspension: a spring and damper hold the body up where the ray meets the ground, and the tyre
// grips sideways and pushes or brakes along its rolling direction, up to its grip times its load.
// Engine force, brake and steering are read at every physics step; a wheel's visual (if any) is
// posed at the wheel's centre, steered and spun, once a frame.
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

class RaycastVehicle : public Component {
public:
    struct WheelSettings {
        Vector3 connectionPoint{0.0f};  // top of the suspension, in the object's local space
        float radius = 0.35f;
        float suspensionRestLength = 0.3f;
        float maxSuspensionTravel = 0.25f;  // metres either side of the rest length
        float frictionSlip = 2.0f;          // grip: the largest tyre force over the wheel's load
        bool front = false;
        Transform* visual = nullptr;  // a pivot under the object; posed at the wheel's centre
    };

    // Spring and dampers act per kilogram of the body, so one tuning suits light and heavy cars.
    float suspensionStiffness = 30.0f;  // (N / m) / kg
    float dampingCompression = 2.5f;    // (N s / m) / kg
    float dampingRelaxation = 3.5f;
    float maxSuspensionForce = 1.0e5f;  // N per wheel
    // How high sideways tyre forces act: 1 at the contact point, 0 at the body's height (no roll).
    float rollInfluence = 0.1f;

    RaycastVehicle();
    ~RaycastVehicle() override;

    int AddWheel(const WheelSettings& wheel);
    int WheelCount() const { return static_cast<int>(wheels.size()); }
    // Its settings may be changed at any time (the grip for a handbrake slide, say).
    WheelSettings& Wheel(int index);

    void SetEngineForce(int wheel, float newtons);
    void SetBrake(int wheel, float newtons);
    void SetSteering(int wheel, float degrees);  // positive turns to the right
    float Steering(int wheel) const;

    // Signed along the body's forward axis.
    float SpeedKmh() const { return speedKmh; }
    bool IsGrounded(int wheel) const;
    int GroundedWheelCount() const;
    // Roll angle in degrees, growing as the car moves forward.
    float WheelRotation(int wheel) const;
    float SuspensionLength(int wheel) const;
    Vector3 ContactPoint(int wheel) const;
    // 1 while the tyre grips, less while it slides.
    float SkidInfo(int wheel) const;
    // The wheel's centre and orientation in the object's local space, as its visual is posed.
    Vector3 WheelLocalPosition(int wheel) const;
    Quaternion WheelLocalRotation(int wheel) const;

    // A sphere swept from `origin` along `direction`, as the car's own sensor: it sees bodies and
    // other movers (what can stand in a lane), not static geometry, triggers, this body or what
    // rides with it.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    RaycastHit& hit) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    struct Impl;

private:
    struct WheelState {
        float engineForce = 0.0f;
        float brake = 0.0f;
        float steering = 0.0f;  // degrees
        float rotation = 0.0f;  // radians
        float suspensionLength = 0.0f;
        bool grounded = false;
        float skid = 1.0f;
        Vector3 contact{0.0f};
        // The visual by handle, so a visual destroyed on its own is skipped rather than touched.
        const Transform* visualSeen = nullptr;
        Ref<GameObject> visual;
    };
    void Step(float dt);
    bool Valid(int wheel) const { return wheel >= 0 && wheel < static_cast<int>(wheels.size()); }

    std::vector<WheelSettings> wheels;
    std::vector<WheelState> state;
    float speedKmh = 0.0f;
    Ref<Rigidbody> body;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
