/*
 * Switches the listed objects off at the start and on again after `seconds`, passing over
 * references that resolve to nothing.
 */
#include "city/flow/Enabler.h"

void Enabler::Start() {
    for (auto& o : enable)
        if (engine::GameObject* go = o.Get()) go->SetActive(false);
    StartCoroutine(ShowLater(seconds));
}

engine::Routine Enabler::ShowLater(float wait) {
    co_await engine::WaitForSeconds(wait);
    for (auto& o : enable)
        if (engine::GameObject* go = o.Get()) go->SetActive(true);
}
