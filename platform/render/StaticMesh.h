#pragma once
// Geometry that never moves, merged ahead of time (buildings, roads, street furniture of a whole
// block in one mesh). The backend keeps each mesh in a buffer of its own, uploaded once, so a
// moving camera costs it no baking at all. Colours come from palette cells of the batch's
// material slots, so a day and a night palette recolour a whole district without a rebuild.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace engine {

// 20 bytes: the position in the batch's space, the face normal in bytes, and the palette cell
// (texel index of the slot material's texture) its colour comes from.
struct StaticVertex {
    Vector3 position;
    std::int8_t normal[4];  // x, y, z scaled by 127; the fourth is padding
    std::uint16_t cell;
    std::uint16_t unused;
};

// A prism above the ground, for the planar shadows of what does not move: its footprint (x, z
// corners, convex, in order) from bottomY up to topY, its shadow falling on the ground at baseY
// (a tree's crown floats above its shadow; a house stands on it).
struct ShadowCaster {
    float baseY = 0.0f, bottomY = 0.0f, topY = 0.0f;
    std::uint8_t count = 0;  // corners, 3 to 8
    Vector2 corners[8];
};

class StaticMesh {
public:
    // Which way a range's faces look. Faces along an axis are seen only from their front side of
    // the plane nearest (or farthest) of them, so a whole range can be left out for a camera
    // behind it: most of a block's walls and its roofs, for a walker in the street.
    enum class Facing : std::uint8_t { Any, PosX, NegX, PosZ, NegZ, Roofs };
    // Indices drawn with one material slot, all facing one way.
    struct Range {
        int slot = 0;
        std::uint32_t first = 0, count = 0;
        Facing facing = Facing::Any;
        // PosX, PosZ: the least x or z of the faces' planes; NegX, NegZ: the greatest; Roofs: the
        // lowest roof.
        float plane = 0.0f;
        // Whether a camera at `eye` (in the mesh's space) may see any of the faces.
        bool SeenFrom(const Vector3& eye) const;
    };
    std::vector<StaticVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Range> ranges;
    std::vector<ShadowCaster> casters;
    Bounds bounds;
    std::uint32_t id = 0;  // unique, the backend's key for its buffers

    std::size_t TriangleCount() const { return indices.size() / 3; }
    std::size_t ByteSize() const;
    void RecalculateBounds();

    // The casters' shadows flattened onto their bases along the sun (the way the light travels),
    // as triangles; kept until the sun turns, so a still sun costs nothing per frame. The key
    // changes whenever the triangles do.
    const std::vector<Vector3>& ShadowTriangles(const Vector3& sunDirection) const;
    std::uint64_t ShadowKey() const { return shadowKey; }

private:
    mutable Vector3 shadowSun{0.0f};
    mutable std::uint64_t shadowKey = 0;
    mutable std::vector<Vector3> shadowTriangles;
};

// One piece of static geometry with its detail levels, nearest first: level k is drawn while
// the camera is at most its maxDistance from the chunk's bounds; beyond the last, nothing.
struct StaticChunk {
    struct Level {
        StaticMesh mesh;
        float maxDistance = 1e9f;
    };
    std::vector<Level> levels;
    Bounds bounds;  // around every level

    int LevelFor(float distance) const;
    void RecalculateBounds();
};

struct StaticGeometry {
    std::vector<StaticChunk> chunks;
    Bounds bounds;

    void RecalculateBounds();
    std::size_t ByteSize() const;
    std::size_t TriangleCount(int level) const;  // of every chunk at that level (or its last)
};

std::uint32_t NextStaticMeshId();
// Distance from a point to a box (0 inside).
float DistanceToBounds(const Bounds& b, const Vector3& p);

}  // namespace engine
