#pragma once
// The camera behind the walker: it swings round behind it as it walks, turns with a drag of the
// mouse or a finger (or the "TurnLeft" and "TurnRight" actions, Q and E by default), and carries the streaming probe.
#include <algorithm>
#include <cmath>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace content::city {

class CityFollowCamera final : public engine::Component {
public:
    float distance = 9.0f;
    float height = 3.6f;
    float lookHeight = 1.7f;
    float yaw = 0.0f;

    void Awake() override;
    void LateUpdate() override;
    float Yaw() const { return yaw; }

private:
    engine::Ref<engine::GameObject> target;
};

// An angle in degrees moved towards another by a share of the shorter way round.
inline float ApproachAngle(float from, float to, float share) {
    return from + std::remainder(to - from, 360.0f) * std::min(1.0f, share);
}

}  // namespace content::city
