#pragma once
// The navigation mesh in use, the crowd of agents walking on it and the build in progress.
// Each frame, after the components' Update: a slice of the build (swapping the finished mesh
// in), then the crowd step, then agents' transforms.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/System.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;
class NavMeshBuilder;
struct NavMeshBuildSettings;

class NavMeshWorld : public System {
public:
    NavMeshWorld();
    ~NavMeshWorld() override;
    static NavMeshWorld& Instance();
    // Above 0: a build spread over frames does this many tiles a frame instead of filling a time
    // budget, so that a run at a fixed frame time has its mesh on the same frame every time.
    static inline int tilesPerFrame = 0;

    void OnUpdate() override;

    // False while a build runs: the request is dropped.
    bool StartBuild(NavMeshSurface* surface, std::function<void()> done);
    bool BuildNow(NavMeshSurface* surface);
    bool IsBuilding() const;
    bool HasNavMesh() const;

    // Work of the frame, exposed for benchmarks.
    void StepBuild();
    void StepCrowd(float dt);

    struct BuildStats {
        double totalMs = 0.0;         // build work only, summed over its slices
        double longestSliceMs = 0.0;  // the most any one frame spent on it
        int slices = 0;
        int tiles = 0;
        int polygons = 0;
    };
    const BuildStats& LastBuild() const;
    std::uint64_t StateHash() const;
    int AgentsOnMesh() const;

    // Services behind NavMeshAgent and NavMesh.
    void Add(NavMeshAgent* a);
    void Remove(NavMeshAgent* a);
    bool Warp(NavMeshAgent* a, const Vector3& p);
    void ResetPath(NavMeshAgent* a);
    bool PathPending(const NavMeshAgent* a) const;
    bool HasPath(const NavMeshAgent* a) const;
    float RemainingDistance(const NavMeshAgent* a) const;
    Vector3 Velocity(const NavMeshAgent* a) const;
    bool SamplePosition(const Vector3& p, float maxDistance, Vector3& out) const;
    float PathLength(const Vector3& from, const Vector3& to) const;
    int CalculatePath(const Vector3& from, const Vector3& to, Vector3* corners, int maxCorners) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
