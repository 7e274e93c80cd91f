#pragma once
// The surface a navigation mesh is built from: the walkable geometry of this object and every
// active object under it. Building is spread over frames; the previous mesh stays in use until
// the new one is complete, and agents are carried over to it.
#include <functional>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/scene/Component.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;
    float frameBudgetMs = 2.0f;  // build time allowed per frame

    // Starts a build over the next frames; false (and done is dropped) while any build runs.
    bool BuildNavMeshAsync(std::function<void()> done = {});
    // Builds at once, in this call.
    bool BuildNavMesh();
    // The triangles and carved volumes the build would use now.
    NavMeshGeometry CollectGeometry() const;
};

}  // namespace engine
