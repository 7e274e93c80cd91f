/*
 * Rebuilds the clothing mesh's bone list at start, and again whenever Copy is called. If the
 * source or either skinned mesh is missing, the list stays as it was.
 */
#include "city/ambience/ShoriScript.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

void ShoriScript::Start() { Copy(); }

void ShoriScript::Copy() {
    engine::GameObject* source = SourcObject.Get();
    if (!source) return;
    auto* from = source->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    auto* own = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!from || !own) return;
    std::vector<engine::Ref<engine::GameObject>> bones;
    // Source bones A, B, C against own bones C, A give A, C.
    for (const auto& bone : from->bones) {
        const engine::GameObject* b = bone.Get();
        if (!b) continue;
        const bool named = std::any_of(own->bones.begin(), own->bones.end(), [&](const engine::Ref<engine::GameObject>& o) {
            return o.Get() && o->Name() == b->Name();
        });
        if (named) bones.push_back(bone);
    }
    // Replaced only after the loop, because the names are matched against the old list.
    own->bones = std::move(bones);
}
