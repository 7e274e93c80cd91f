/*
 * Switches a zone's scenery between its closed and opened looks, at once when the zone is
 * initialised and as a routine when it is opened. The routine advances Shrink and PopIn once per
 * frame until both report that they are done, then hides the covers and requests the navigation
 * rebuild. The playing flag blocks a second start and is cleared at the end of the routine or by
 * OnDisable.
 */
#include "hospital/actors/opening/EnvironmentZoneOpenAnimation.h"

#include "hospital/core/zones/Zone.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"

namespace Tarvel {

void EnvironmentZoneOpenAnimation::OnZoneInitialised(Zone* z) {
    zone = z;
    // A null zone is shown as closed.
    const bool opened = z && (z->IsOpened() || z->IsPermanentOpened());
    SetMaterial(opened ? environmentMaterial : environmentDisabledMaterial);
    ShowOpened(opened);
}

void EnvironmentZoneOpenAnimation::OnZoneOpened() {
    if (playing) {
        return;  // one opening per activation
    }
    if (!gameObject()->ActiveInHierarchy()) {
        // No routine runs on an inactive object: go straight to the opened look.
        SetMaterial(environmentMaterial);
        ShowOpened(true);
        engine::NavMeshController::RecalculateNavMesh([] {});
        return;
    }
    StartCoroutine("Opening", Opening());
}

void EnvironmentZoneOpenAnimation::SetMaterial(const engine::MaterialPtr& material) {
    // An unassigned material leaves the renderers as they are.
    if (!material) {
        return;
    }
    for (auto* list : {&floorMeshRenderers, &wallsMeshRenderers}) {
        for (const auto& renderer : *list) {
            if (renderer) {
                renderer->SetSharedMaterial(material);
            }
        }
    }
}

void EnvironmentZoneOpenAnimation::ShowOpened(bool opened) {
    if (activeEnvironmentObject) {
        activeEnvironmentObject->SetActive(opened);
    }
    if (disabledEnvironmentObject) {
        disabledEnvironmentObject->SetActive(!opened);
    }
}

engine::Routine EnvironmentZoneOpenAnimation::Opening() {
    playing = true;
    SetMaterial(environmentMaterial);
    if (activeEnvironmentObject) {
        activeEnvironmentObject->SetActive(true);
    }
    if (disabledEnvironmentObject) {
        disabledEnvironmentObject->SetActive(true);  // the covers shrink in sight
    }
    Shrink shrink;
    for (const auto& object : disabledObjects) {
        if (object) {
            shrink.objects.push_back(object);
            shrink.scales.push_back(object->transform()->LocalScale());
        }
    }
    PopIn pop;
    for (const auto& object : activeObjects) {
        if (object) {
            pop.objects.push_back(object);
            // The full scale is recorded before the object is set to zero; the other way round it
            // would grow from zero to zero.
            pop.scales.push_back(object->transform()->LocalScale());
            pop.durations.push_back(engine::Random::Range(kPopInMinDuration, kPopInMaxDuration));
            pop.t.push_back(0.0f);
            object->transform()->SetLocalScale(engine::Vec3::zero);
        }
    }
    for (;;) {
        const float dt = engine::Time::deltaTime;
        // Both steps are called before their results are combined. Joined directly with a
        // short-circuit or, the furnishings would not start until the covers were gone.
        const bool shrinking = shrink.Step(dt);
        const bool popping = pop.Step(dt);
        if (!shrinking && !popping) {
            break;
        }
        co_await engine::NextFrame();
    }
    if (disabledEnvironmentObject) {
        disabledEnvironmentObject->SetActive(false);
    }
    co_await engine::NextFrame();
    // A request made while the zone's own rebuild still runs would be dropped; the covers are gone
    // only now, so this rebuild is the one that lets walkers in.
    co_await engine::WaitWhile([] { return engine::NavMeshController::IsBuilding(); });
    playing = false;
    engine::NavMeshController::RecalculateNavMesh([] {});
}

bool EnvironmentZoneOpenAnimation::Shrink::Step(float dt) {
    if (!running) {
        return false;
    }
    // Drawn before t advances, so the first frame shows the full scale. The curve starts slowly:
    // at t = 0.5, k is about 0.29 and a cover still has 0.71 of its size. With frames of 0.15
    // seconds, t goes from 0 to 0.5 to 1, and the second step deactivates the covers.
    const float k = engine::Mathf::Clamp01(engine::Ease::Interpolate(t, engine::Ease::Type::SineIn));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) {
            objects[i]->transform()->SetLocalScale(engine::Vec3::Lerp(scales[i], engine::Vec3::zero, k));
        }
    }
    t += dt / kShrinkDuration;
    if (t >= 1.0f) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]) {
                objects[i]->SetActive(false);
            }
        }
        running = false;
    }
    return running;
}

bool EnvironmentZoneOpenAnimation::PopIn::Step(float dt) {
    if (!running) {
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Each object runs on its own clock: a frame of 0.1 seconds adds 0.2 for a duration of 0.5
        // but 0.1 for a duration of 1. The four lists share one index, so they must be filled
        // together.
        t[i] += dt / durations[i];
        // A destroyed object is passed over without clearing the all flag, so it cannot hold up
        // the end.
        if (!objects[i]) {
            continue;
        }
        if (t[i] < 1.0f) {
            all = false;
            const float k = engine::Ease::Interpolate(t[i], engine::Ease::Type::BackOut);
            // The back-out curve rises above 1 before it settles; a clamped blend would cut off
            // that overshoot.
            objects[i]->transform()->SetLocalScale(
                engine::Vec3::LerpUnclamped(engine::Vec3::zero, scales[i], k));
        } else {
            // Settles exactly on its own scale, so the opened room matches a room opened at load.
            objects[i]->transform()->SetLocalScale(scales[i]);
        }
    }
    // With no objects the flag stays true and the first step already finishes.
    running = !all;
    return running;
}

}  // namespace Tarvel
