#pragma once
// The level's navigation-mesh service: builds the mesh of the surface it was given over several
// frames and tells who waits for it. A request made while a build runs is ignored and its
// callback is never called.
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
    static bool IsBuilding();

private:
    static NavMeshController& Current();
    void Request(Callback callback);
    void Finished(Callback callback);

    Ref<NavMeshSurface> surface;
    bool calculated = false;
    bool building = false;
    std::vector<Callback> waiting;
};

}  // namespace engine
