#pragma once
// A gun's flash: each time it is switched on it shows for a few frames of real time, then switches
// itself off, so toggling it off and on replays it.
#include "platform/scene/Component.h"

namespace content::shooter {

class MuzzleFlash : public engine::Component {
public:
    float seconds = 0.07f;

    void OnEnable() override;
    void Update() override;

private:
    float shown = 0.0f;
};

}  // namespace content::shooter
