#pragma once
// The level's navigation-mesh service: builds the mesh of the surface it was given over several
// frames and tells who waits for it. A request made while a build runs is carried out after that
// build (requests that pile up meanwhile share one rebuild), so what changed during a build, a newly
// bought room or table, always becomes walkable; every request's callback runs once its build is done.
#include <functional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/scene/System.h"

namespace engine {

class NavMeshController : public System {
public:
    using Callback = std::function<void()>;

    static void SetNavMeshSurface(NavMeshSurface* surface);
    // Builds, marks the mesh calculated, calls callback, then once each queued InvokeOrSubscribe.
    static void CalculateNavMesh(Callback callback);
    // Builds again and calls callback (and anything still queued).
    static void RecalculateNavMesh(Callback callback);
    // Now when the mesh has been calculated, else once it has.
    static void InvokeOrSubscribe(Callback callback);
    static bool IsNavMeshCalculated();
    // A build runs, or one waits to follow it.
    static bool IsBuilding();
    static bool HasPendingBuild();

    // Starts a rebuild that waits for another build of the same world to end.
    void OnUpdate() override;

private:
    static NavMeshController& Current();
    void Request(Callback callback);
    bool Start();
    void Finished(std::vector<Callback> callbacks);

    Ref<NavMeshSurface> surface;
    bool calculated = false;
    bool building = false;
    bool pending = false;               // a request came during the build: build again after it
    std::vector<Callback> buildingFor;  // the callbacks of the running build
    std::vector<Callback> pendingFor;   // and of the one to follow
    std::vector<Callback> waiting;
};

}  // namespace engine
