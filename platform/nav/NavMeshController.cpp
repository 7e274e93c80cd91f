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
bool NavMeshController::IsBuilding() { return Current().building || Current().pending; }
bool NavMeshController::HasPendingBuild() { return Current().pending; }

void NavMeshController::Request(Callback callback) {
    if (building || pending) {
        // The geometry may have changed after the running build collected it: build once more
        // when it is done. Requests meanwhile share that one rebuild.
        pending = true;
        if (callback) pendingFor.push_back(std::move(callback));
        return;
    }
    if (!surface.Get()) {
        // Nothing to build from: waiters are released so the level still starts, without a mesh.
        Log::Warning("[NavMesh] no navigation surface has been given; the level has no walkable mesh");
        std::vector<Callback> now;
        if (callback) now.push_back(std::move(callback));
        Finished(std::move(now));
        return;
    }
    if (callback) buildingFor.push_back(std::move(callback));
    if (!Start()) {
        // The surface is being built by someone else: follow that build.
        pending = true;
        for (auto& cb : buildingFor) pendingFor.push_back(std::move(cb));
        buildingFor.clear();
    }
}

bool NavMeshController::Start() {
    NavMeshSurface* s = surface.Get();
    if (!s) return false;
    building = true;
    if (!NavMeshWorld::Instance().StartBuild(s, [this] {
            std::vector<Callback> done = std::move(buildingFor);
            buildingFor.clear();
            Finished(std::move(done));
        })) {
        building = false;
        return false;
    }
    return true;
}

void NavMeshController::OnUpdate() {
    if (!pending || building) return;
    if (!surface.Get()) {
        pending = false;
        std::vector<Callback> done = std::move(pendingFor);
        pendingFor.clear();
        Finished(std::move(done));
        return;
    }
    buildingFor = std::move(pendingFor);
    pendingFor.clear();
    pending = false;
    if (!Start()) {
        pending = true;  // still someone else's build: next frame
        pendingFor = std::move(buildingFor);
        buildingFor.clear();
    }
}

void NavMeshController::Finished(std::vector<Callback> callbacks) {
    building = false;
    calculated = true;
    // The next build starts before anyone hears of this one, so a callback that asks whether a
    // build is running sees the truth.
    if (pending && surface.Get()) {
        buildingFor = std::move(pendingFor);
        pendingFor.clear();
        pending = false;
        if (!Start()) {
            pending = true;
            pendingFor = std::move(buildingFor);
            buildingFor.clear();
        }
    }
    for (auto& cb : callbacks)
        if (cb) cb();
    auto queued = std::move(waiting);
    waiting.clear();
    for (auto& f : queued)
        if (f) f();
}

}  // namespace engine
