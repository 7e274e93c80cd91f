#include "services/RateEvent.h"

#include "city/core/GlobalEvent.h"
#include "platform/scene/GameObject.h"

void RateEvent::OnDisable() {
    // Being destroyed (a scene change, the end of the run) is not the player closing the prompt.
    if (gameObject()->IsDestroyPending()) {
        return;
    }
    GlobalEvent::rate.Invoke();
}
