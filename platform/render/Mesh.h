#pragma once
// Triangle meshes on the CPU: the primitive shapes everything in the game is built from.
// Each primitive exists once and is shared; the backend uploads a mesh once, keyed by its id.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class PrimitiveType : std::uint8_t { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half sizes
};

class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;  // local space
    std::uint32_t id = 0;

    // Sizes as the editor's primitives: unit cube, sphere of diameter 1, capsule 2 tall and
    // cylinder 2 tall (both of diameter 1), plane 10 x 10 facing +y, quad 1 x 1 facing -z.
    static const Mesh& Primitive(PrimitiveType type);
    // The same shape with few triangles, for things small on screen and for shadows; a mesh
    // that is not a primitive is its own low detail.
    static const Mesh& LowDetail(const Mesh& mesh);
    // Plainer still, for things only a few pixels across.
    static const Mesh& TinyDetail(const Mesh& mesh);
    // Plainest, for round shapes under about 8 pixels of their own radius; the cylinder's is its
    // low-detail mesh.
    static const Mesh& CoarseDetail(const Mesh& mesh);
    void RecalculateBounds();
};

}  // namespace engine
