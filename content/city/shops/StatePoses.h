#pragma once
// Moves its object (a camera) to the pose that its animator's current state names, easing there
// over the state's length: the animator's states are the camera's moves, played by name.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace content::city {

class StatePoses final : public engine::Component {
public:
    struct Pose {
        std::string state;
        engine::Vector3 position;
        engine::Vector3 lookAt;
    };
    std::vector<Pose> poses;               // editor
    engine::Ref<engine::Animator> animator;  // editor; this object's when empty

    void Start() override;
    void LateUpdate() override;
    // The pose of a state, null when it names none.
    const Pose* PoseOf(int stateHash) const;

private:
    int shownHash = 0;
    engine::Vector3 fromPosition{0.0f};
    engine::Quaternion fromRotation{1, 0, 0, 0};
};

}  // namespace content::city
