#include "platform/nav/NavMeshController.h"

#include "platform/core/Log.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/scene/World.h"

namespace engine {

NavMeshController& NavMeshController::Current() { return World::Current().Get<NavMeshController>(); }

void NavMeshController::SetNavMeshSurface(NavMeshSurface* s) { Current().surface = s; }

void NavMeshController::CalculateNavMesh(Callback callback) { Current().Request(std::move(callback)); }

void NavMeshController::RecalculateNavMesh(Callback callback) { Current().Request(std::move(callback)); }

void NavMeshController::InvokeOrSubscribe(Callback callback) {
    if (!callback) return;
    auto& c = Current();
    if (c.calculated) callback();
    else c.waiting.push_back(std::move(callback));
}

bool NavMeshController::IsNavMeshCalculated() { return Current().calculated; }
bool NavMeshController::IsBuilding() { return Current().building; }

void NavMeshController::Request(Callback callback) {
    if (building) return;  // a request during a build is dropped, callback and all
    NavMeshSurface* s = surface.Get();
    if (!s) {
        // Nothing to build from: waiters are released so the level still starts, without a mesh.
        Log::Warning("[NavMesh] no navigation surface has been given; the level has no walkable mesh");
        Finished(std::move(callback));
        return;
    }
    building = true;
    if (!NavMeshWorld::Instance().StartBuild(s, [this, cb = std::move(callback)]() mutable { Finished(std::move(cb)); }))
        building = false;  // the surface itself is being built by someone else: this request is dropped too
}

void NavMeshController::Finished(Callback callback) {
    building = false;
    calculated = true;
    if (callback) callback();
    auto queued = std::move(waiting);
    waiting.clear();
    for (auto& f : queued)
        if (f) f();
}

}  // namespace engine
