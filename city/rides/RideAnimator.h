#pragma once
// Base of the fairground rides. A ride finds the moving parts of its model once, by child path,
// and while enabled moves them every frame by rate x scaled frame time. Disabled, it stands still
// and keeps its angles, phases and cycle, so it resumes where it stopped.
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RideAnimator : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // One frame of the ride: advances its state by dt seconds and poses its parts.
    virtual void Step(float dt) = 0;

    // Accumulated angles are kept in double and wrapped every frame, so hours of frames neither
    // slow a ride down nor blur its position.
    static double Wrap360(double degrees);
    // Sine phases are radians: wrapped by a whole turn of 2 pi.
    static double WrapTwoPi(double radians);

protected:
    // The ride's name in log lines.
    virtual const char* RideName() const = 0;
    // Looks the parts up; called once, from Awake.
    virtual void FindParts() = 0;
    // The part at a "/"-separated path under the ride's object. A path the model does not have
    // is logged once, with the ride and the path, and reads as empty; rides do not look for the
    // parts under an empty one.
    engine::Ref<engine::GameObject> FindPart(std::string_view path);

    // Rides that show their first pose at once run one step of 0 s before their first frame.
    bool poseAtStart = false;
};

namespace rides {
using Part = engine::Ref<engine::GameObject>;

inline void SetEuler(const Part& part, float x, float y, float z) {
    if (engine::GameObject* go = part.Get()) go->transform()->SetLocalEulerAngles({x, y, z});
}
inline void SetPosition(const Part& part, float x, float y, float z) {
    if (engine::GameObject* go = part.Get()) go->transform()->SetLocalPosition({x, y, z});
}
// Local Euler angles of a part as the model has it (zero for an empty part).
engine::Vector3 EulerOf(const Part& part);
// A random float in [min, max): a draw of max itself becomes min.
float RandomBelow(float min, float max);
}  // namespace rides
