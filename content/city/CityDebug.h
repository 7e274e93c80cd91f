#pragma once
// The city's keys of the state for scripts (`state FILE`: the day's phase, the groups streamed in
// and complete, the player), and its debug command "teleport" (to a named anchor of
// the layout, a named object, or X Z).
#include "platform/input/StateRegistry.h"
#include "platform/scene/Component.h"

namespace content::city {

class CityDebug final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::StateContribution state;
};

}  // namespace content::city
