#include "city/utilities/TerrainLOD.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

GameObject* FindNamedBelow(Transform* root, const std::string& name) {
    for (Transform* c : root->Children()) {
        if (c->gameObject()->Name() == name) return c->gameObject();
        if (GameObject* g = FindNamedBelow(c, name)) return g;
    }
    return nullptr;
}

// A level's object: under this object, then under its parent (a model holding all its levels,
// so that every copy of it finds its own), then anywhere in the scene.
MeshRenderer* FindLevel(GameObject* self, const std::string& name) {
    GameObject* g = FindNamedBelow(self->transform(), name);
    if (!g && self->transform()->Parent()) g = FindNamedBelow(self->transform()->Parent(), name);
    if (!g) g = GameObject::Find(name);
    return g ? g->GetComponent<MeshRenderer>() : nullptr;
}

void TintFog(MeshRenderer* r) {
    if (!r || !r->sharedMaterial()) return;
    const Color fog = RenderSettings::fogColor;
    r->sharedMaterial()->SetColor("_FogColor", Color(fog.r * 0.5f, fog.g * 0.5f, fog.b * 0.5f, 1.0f));
}

void SetShown(MeshRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}

}  // namespace

void TerrainLOD::Start() {
    // Levels the content handed over (a model whose children are its near, middle and far
    // meshes) are used as they are, whatever the object is called.
    if (LOD0) {
        TintFog(LOD0);
        TintFog(LOD1);
        TintFog(LOD2);
        Check();
        StartCoroutine("Watch", Watch());
        return;
    }
    const std::string& name = gameObject()->Name();
    if (name.find("High") == std::string::npos) {
        // A medium or low mesh: its high one decides when it shows.
        if (auto* own = GetComponent<MeshRenderer>()) {
            own->SetEnabled(false);
            own->shadowCastingMode = ShadowCastingMode::Off;
        }
        Destroy(this);
        return;
    }
    const std::string base = name.substr(0, name.find('-'));
    LOD0 = GetComponent<MeshRenderer>();
    LOD1 = FindLevel(gameObject(), base + "-Medium");
    LOD2 = FindLevel(gameObject(), base + "-Low");
    TintFog(LOD0);
    TintFog(LOD1);
    TintFog(LOD2);
    Check();
    StartCoroutine("Watch", Watch());
}

Routine TerrainLOD::Watch() {
    for (;;) {
        if (UpdateInterval > 0.0f)
            co_await WaitForSeconds(UpdateInterval);
        else
            co_await NextFrame();
        Check();
    }
}

void TerrainLOD::Check() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 a = cam->transform()->Position(), b = transform()->Position();
    const float d = Vec2::Distance({a.x, a.z}, {b.x, b.z});
    if (LOD1) {
        LOD_LEVEL want = d < DistanceLOD1   ? LOD_LEVEL::LOD0
                         : d < DistanceLOD2 ? LOD_LEVEL::LOD1
                                            : LOD_LEVEL::LOD2;
        // Without a low mesh the medium one goes on standing in far away.
        if (want == LOD_LEVEL::LOD2 && !LOD2) want = LOD_LEVEL::LOD1;
        // A level hidden behind our back (a medium mesh hiding itself at its start, after our
        // first check) is shown again.
        MeshRenderer* wanted = want == LOD_LEVEL::LOD0   ? LOD0.Get()
                               : want == LOD_LEVEL::LOD1 ? LOD1.Get()
                                                         : LOD2.Get();
        if (want != LOD || !shown || (wanted && !wanted->Enabled())) Show(want);
        return;
    }
    // Two levels: high near, low far; a missing level is left alone, and the high mesh stays
    // when there is no low one to stand in for it.
    const bool near = d < DistanceLOD1 || !LOD2;
    SetShown(LOD0, near);
    SetShown(LOD2, !near);
    LOD = near ? LOD_LEVEL::LOD0 : LOD_LEVEL::LOD2;
    shown = true;
}

void TerrainLOD::Show(LOD_LEVEL level) {
    SetShown(LOD0, level == LOD_LEVEL::LOD0);
    SetShown(LOD1, level == LOD_LEVEL::LOD1);
    SetShown(LOD2, level == LOD_LEVEL::LOD2);
    LOD = level;
    shown = true;
}
