#pragma once
// Builds a tiled navigation mesh from triangles, a few tiles per call, so a build can be spread
// over frames. Recast stays inside the .cpp; the result is handed over as a Detour mesh.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class dtNavMesh;

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    int tileSize = 48;           // cells per tile side
    float minRegionArea = 1.0f;  // m²: smaller islands are dropped
};

// World-space triangles; each is walkable (if flat enough) or only blocks.
struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;
    std::vector<std::uint8_t> walkable;  // per triangle
    struct Box {
        Vector3 min, max;
    };
    std::vector<Box> blockers;  // volumes carved out of the walkable area
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool canWalk);
    void Bounds(Vector3& min, Vector3& max) const;
};

class NavMeshBuilder {
public:
    NavMeshBuilder(const NavMeshBuildSettings& settings, NavMeshGeometry geometry);
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    // Builds tiles until the budget is spent (at least one per call), or exactly `tiles` tiles
    // when that is above 0, whatever they take; true once finished.
    bool Step(double budgetMs, int tiles = 0);
    bool Finished() const;
    // The finished mesh (owned by the caller), or null when nothing walkable was found or it failed.
    dtNavMesh* Release();
    int TileCount() const;
    int TilesBuilt() const;
    int PolygonCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
