/*
 * Lights one lamp group at a time and moves to the next on a countdown, starting again from the
 * first whenever it is enabled.
 */
#include "platform/kits/vehicles/FlashingLights.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

void FlashingLights::OnEnable() {
    timer = interval;
    Show(0);
}

void FlashingLights::OnDisable() {
    // Dark when switched off, whichever lamp was lit.
    for (GameObject* g : groups)
        if (g) g->SetActive(false);
}

void FlashingLights::Update() {
    if (groups.empty() || interval <= 0.0f) return;
    timer -= Time::deltaTime;
    if (timer > 0.0f) return;
    // Adding keeps the overshoot, so the rhythm doesn't drift: -0.05 with an interval of 0.25
    // leaves 0.2.
    timer += interval;
    Show((lit + 1) % static_cast<int>(groups.size()));
}

void FlashingLights::Show(int group) {
    lit = group;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i]) groups[i]->SetActive(static_cast<int>(i) == group);
}

}  // namespace engine
