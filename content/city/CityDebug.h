#pragma once
// The city's state for scripts (`state FILE`: scene, time, time scale, the day's phase, the groups
// streamed in and complete, the player), and its debug command "teleport" (to a named anchor of
// the layout, a named object, or X Z).
#include "platform/scene/Component.h"

namespace content::city {

class CityDebug final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content::city
