#pragma once
// A triangle mesh in the object's local space. Static or kinematic use only, unless `convex`,
// in which case the hull of the vertices is used and it may sit on a moving body.
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Kind::Mesh) {}
    // Replaces the mesh; it is rebuilt at the next step.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles);
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    std::uint32_t MeshVersion() const { return meshVersion; }
    bool convex = false;

private:
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    std::uint32_t meshVersion = 0;
};

}  // namespace engine
