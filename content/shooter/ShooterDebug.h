#pragma once
// The shooter scenes' state for `state FILE` and the debug console: the scene, the clock and the
// time scale, the level's state, the level being played and the highest unlocked, the player's
// place and speed, the bullets left and the enemies and hostages still alive. It exists while the
// scene does.
#include "platform/scene/Component.h"

namespace content::shooter {

class ShooterDebug : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content::shooter
