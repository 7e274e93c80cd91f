#include "platform/input/ScriptSteered.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// In the order they were enabled; a marker freed without OnDisable reads as null and is skipped.
std::vector<Ref<ScriptSteered>>& Markers() {
    static std::vector<Ref<ScriptSteered>> markers;
    return markers;
}
}  // namespace

GameObject* ScriptSteered::Current() {
    for (const Ref<ScriptSteered>& marker : Markers()) {
        if (ScriptSteered* m = marker.Get(); m && m->IsActiveAndEnabled()) {
            return m->gameObject();
        }
    }
    return nullptr;
}

void ScriptSteered::OnEnable() {
    auto& markers = Markers();
    std::erase_if(markers, [](const Ref<ScriptSteered>& m) { return !m; });
    markers.emplace_back(this);
}

void ScriptSteered::OnDisable() {
    std::erase_if(Markers(), [this](const Ref<ScriptSteered>& m) { return !m || m.Get() == this; });
}

}  // namespace engine
