#pragma once
// Builds a StaticMesh from low-poly shapes (boxes, prisms, pyramids, faceted balls and quads),
// each face coloured by a palette cell of a material slot. Faces are flat: every face has corners
// of its own, so light is the same all over it.
#include <cstdint>
#include <vector>

#include "platform/render/StaticMesh.h"

namespace engine {

class StaticMeshBuilder {
public:
    // Faces of a box, as bits.
    enum Face : unsigned { PosX = 1, NegX = 2, Top = 4, Bottom = 8, PosZ = 16, NegZ = 32, Sides = 1 | 2 | 16 | 32 };
    struct BoxCells {
        std::uint16_t sides = 0, top = 0, bottom = 0;
    };

    // Later shapes use this material slot.
    void SetSlot(int slot) { this->slot = slot; }
    int Slot() const { return slot; }

    // A quad with corners in order round its edge; its front faces `normal`.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& normal,
              std::uint16_t cell);
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal, std::uint16_t cell);
    // A box standing on `base` (the middle of its bottom), turned by yaw degrees about y.
    void Box(const Vector3& base, const Vector3& size, float yaw, BoxCells cells, unsigned faces = Sides | Top);
    // The same with one cell on every face.
    void Box(const Vector3& base, const Vector3& size, float yaw, std::uint16_t cell, unsigned faces = Sides | Top);
    // A prism of `sides` sides (a cylinder) standing on `base`; `topScale` < 1 narrows the top
    // (0: a cone or pyramid).
    void Prism(const Vector3& base, float radius, float height, int sides, std::uint16_t sideCell,
               std::uint16_t topCell, float yaw = 0.0f, float topScale = 1.0f);
    // A faceted ball (an icosahedron: 20 faces), scaled per axis.
    void Ball(const Vector3& centre, const Vector3& radii, std::uint16_t cell);
    // A flat disc of `sides` sides lying on `centre`, facing up.
    void Disc(const Vector3& centre, float radius, int sides, std::uint16_t cell);
    // A roof ridge: a prism of triangular section along the box's x, on `base` (its eaves' middle).
    void Gable(const Vector3& base, const Vector3& size, float yaw, std::uint16_t slopeCell, std::uint16_t endCell);

    // Planar shadow of a box or prism standing on the ground.
    void CasterBox(const Vector3& base, const Vector3& size, float yaw);
    void CasterPrism(const Vector3& base, float radius, float height, int sides);
    // A caster floating from `bottom` to `top` above the ground at base.y (a tree's crown).
    void CasterFloating(const Vector3& base, float radius, float bottom, float top, int sides);

    bool Empty() const { return vertices.empty(); }
    std::size_t VertexCount() const { return vertices.size(); }
    // The mesh so far, its indices grouped by slot; the builder starts over.
    StaticMesh Build();

private:
    struct Tri {
        std::uint32_t a, b, c;
        int slot;
    };
    std::uint32_t Vertex(const Vector3& p, const Vector3& n, std::uint16_t cell);
    std::vector<StaticVertex> vertices;
    std::vector<Tri> triangles;
    std::vector<ShadowCaster> casters;
    int slot = 0;
};

}  // namespace engine
