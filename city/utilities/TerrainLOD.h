#pragma once
// Detail levels by distance for far scenery. The object named "<base>-High..." carries it and
// finds "<base>-Medium" and "<base>-Low" (among its own family first, then in the scene); each
// check shows the one level that fits the camera's horizontal distance. A medium or low mesh
// that carries the component hides itself and leaves the choice to its high one. Levels set
// before the start (LOD0 at least) are used as given, on an object of any name.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace engine {
class MeshRenderer;
}

class TerrainLOD : public engine::Component {
public:
    enum class LOD_LEVEL { LOD0 = 0, LOD1 = 1, LOD2 = 2 };

    engine::Ref<engine::MeshRenderer> LOD0;
    engine::Ref<engine::MeshRenderer> LOD1;
    engine::Ref<engine::MeshRenderer> LOD2;
    // Chosen for the city's far clip (600 to 1500 m): the low level takes over well inside it.
    float DistanceLOD1 = 250.0f;
    float DistanceLOD2 = 500.0f;
    float UpdateInterval = 0.2f;  // scaled seconds between checks
    LOD_LEVEL LOD = LOD_LEVEL::LOD0;

    void Start() override;
    // One distance check against the main camera (none: nothing changes).
    void Check();

private:
    engine::Routine Watch();
    void Show(LOD_LEVEL level);
    bool shown = false;  // the first check shows its level even when it is the starting one
};
