#pragma once
// Shows or hides an editor-set object, when it is set at all: what every panel, prompt, camera and
// mark of the shooter is switched with.
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) {
        g->SetActive(on);
    }
}
