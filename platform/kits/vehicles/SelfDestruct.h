#pragma once
// Destroys its object after a while: a car left standing, a spent effect. On a vehicle the clock
// runs only while nobody drives it (neither the player nor traffic), and, with `onlyWhenUnseen`,
// only while it is out of the main camera's view or far from it, so nothing vanishes under the
// player's eyes. Switching the component off keeps the object (a car that must stay).
#include "platform/scene/Component.h"

namespace engine {

class SelfDestruct : public Component {
public:
    float lifetime = 30.0f;       // seconds of the clock running
    bool onlyWhenUnseen = true;
    float unseenDistance = 60.0f;  // metres from the camera beyond which it counts as unseen

    float Elapsed() const { return elapsed; }
    void ResetClock() { elapsed = 0.0f; }

    void OnEnable() override;
    void Update() override;

private:
    bool Counting() const;
    float elapsed = 0.0f;
};

}  // namespace engine
