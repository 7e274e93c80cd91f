#pragma once
// Debug hooks of the hospital main scene, for scripts and the debug console: "give CURRENCY N",
// "teleport NAME" (puts the player on a named object) and the hospital's state as JSON. They exist
// while the hospital scene does.
#include "platform/input/StateRegistry.h"
#include "platform/scene/Component.h"

namespace content {

class HospitalDebug : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::StateContribution state;
};

}  // namespace content
