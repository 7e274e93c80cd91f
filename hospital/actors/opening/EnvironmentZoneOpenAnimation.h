#pragma once
// The opening both of the level's zone animations play: a closed zone shows its floor and walls in
// the disabled look with its covers and fences up and its furnishings hidden; buying it swaps the
// materials, shrinks the covers away, pops the furnishings in one by one with a springy scale and,
// once all of that has finished, has the navigation mesh rebuilt so that walkers can enter.
#include <vector>

#include "hospital/actors/opening/ZoneOpenAnimation.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Tarvel {

class EnvironmentZoneOpenAnimation : public ZoneOpenAnimation {
public:
    static constexpr float kShrinkDuration = 0.3f;
    static constexpr float kPopInMinDuration = 0.5f;
    static constexpr float kPopInMaxDuration = 1.0f;

    // Editor data.
    engine::MaterialPtr environmentMaterial;
    engine::MaterialPtr environmentDisabledMaterial;
    std::vector<engine::Ref<engine::MeshRenderer>> floorMeshRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> wallsMeshRenderers;
    engine::Ref<engine::GameObject> activeEnvironmentObject;
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    engine::Ref<engine::GameObject> disabledEnvironmentObject;
    std::vector<engine::Ref<engine::GameObject>> disabledObjects;

    void OnZoneInitialised(Zone* zone) override;
    void OnZoneOpened() override;
    bool IsPlaying() const { return playing; }
    // A deactivated zone stops its routine; a later activation may open it again.
    void OnDisable() override { playing = false; }

private:
    // Covers shrinking to nothing over kShrinkDuration with the sine-in curve, then deactivated.
    struct Shrink {
        std::vector<engine::Ref<engine::GameObject>> objects;
        std::vector<engine::Vector3> scales;
        float t = 0.0f;
        bool running = true;
        bool Step(float dt);
    };
    // Furnishings growing from nothing, each over its own duration, with the back-out curve.
    struct PopIn {
        std::vector<engine::Ref<engine::GameObject>> objects;
        std::vector<engine::Vector3> scales;
        std::vector<float> durations;
        std::vector<float> t;
        bool running = true;
        bool Step(float dt);
    };

    void SetMaterial(const engine::MaterialPtr& material);
    void ShowOpened(bool opened);
    engine::Routine Opening();

    bool playing = false;
};

}  // namespace Tarvel
