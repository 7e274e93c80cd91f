#pragma once
// Walks the lab's figure with the movement axes (keys, gamepad, a script's stick), relative to
// the main camera's heading: Left Shift runs. It turns to face where it goes and tells its
// animator, so the rig walks.
#include "platform/scene/Component.h"

namespace content::kitslab {

class LabWalker : public engine::Component {
public:
    float walkSpeed = 3.5f;
    float runSpeed = 6.5f;
    float turnDegreesPerSecond = 540.0f;

    void OnDisable() override;
    void Update() override;

private:
    float fall = 0.0f;
};

}  // namespace content::kitslab
