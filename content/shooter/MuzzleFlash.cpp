/*
 * Counts unscaled time from each enable and deactivates its own object at `seconds`, whatever the
 * time scale.
 */
#include "content/shooter/MuzzleFlash.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace content::shooter {

void MuzzleFlash::OnEnable() {
    shown = 0.0f;
}

void MuzzleFlash::Update() {
    shown += engine::Time::unscaledDeltaTime;
    if (shown >= seconds) {
        gameObject()->SetActive(false);
    }
}

}  // namespace content::shooter
