#pragma once
// Moves an aeroplane's control surfaces with its controls: ailerons (about their own x, the
// two sides opposite), elevators (x), rudder (y), and spins the propeller (about its own z) with
// the throttle. Each part turns from the pose it had when first seen.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class AircraftSurfaceAnimator : public Component {
public:
    enum class Kind { LeftAileron, RightAileron, Elevator, Rudder, Propeller };
    struct Surface {
        Ref<GameObject> part;
        Kind kind = Kind::Elevator;
        float maxDegrees = 25.0f;  // propellers: degrees per second at full throttle
    };
    std::vector<Surface> surfaces;
    float smoothing = 8.0f;  // per second
    float idlePropellerShare = 0.15f;  // of full spin, with the throttle closed

    void AddSurface(GameObject* part, Kind kind, float maxDegrees);
    // The angle a surface shows now (degrees), or the propeller's spin so far.
    float Angle(std::size_t index) const { return index < state.size() ? state[index].angle : 0.0f; }

    void Update() override;

private:
    struct State {
        Quaternion rest{1, 0, 0, 0};
        bool captured = false;
        float angle = 0.0f;
    };
    std::vector<State> state;
};

}  // namespace engine
