#pragma once
// Lowers and raises an aeroplane's wheels: down on the ground and on the way down, up once it
// climbs past `raiseAltitude`, down again below `lowerAltitude`. Each leg swings from the pose
// it had when first seen by `retractedEuler` over `transitionTime`.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class AircraftLandingGear : public Component {
public:
    std::vector<Ref<GameObject>> legs;
    Vector3 retractedEuler{-90.0f, 0.0f, 0.0f};
    float raiseAltitude = 12.0f;
    float lowerAltitude = 8.0f;
    float transitionTime = 1.2f;

    bool IsDown() const { return down; }
    // 0 all the way down .. 1 tucked away.
    float Retraction() const { return retraction; }

    void Update() override;

private:
    bool down = true;
    float retraction = 0.0f;
    std::vector<Quaternion> rest;
};

}  // namespace engine
