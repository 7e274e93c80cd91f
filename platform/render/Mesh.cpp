#include "platform/render/Mesh.h"

#include <array>

namespace engine {
namespace {

std::uint32_t NextMeshId() {
    static std::uint32_t next = 1;
    return next++;
}

void AddQuad(Mesh& m, Vector3 c, Vector3 u, Vector3 v, Vector3 n) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({c - u - v, n, {0, 0}});
    m.vertices.push_back({c + u - v, n, {1, 0}});
    m.vertices.push_back({c + u + v, n, {1, 1}});
    m.vertices.push_back({c - u + v, n, {0, 1}});
    // Front faces wind counter-clockwise on screen. In a left-handed frame that is when the
    // cross product of the first two edges points away from the viewer, against the normal.
    const bool ccw = Vec3::Dot(Vec3::Cross(u, v), n) < 0.0f;
    if (ccw) m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A surface of revolution about y: rings of (radius, y, normal y) from bottom to top.
void Lathe(Mesh& m, const std::vector<std::array<float, 4>>& rings, int segments) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const auto [radius, y, nr, ny] = rings[r];
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float x = std::sin(a), z = std::cos(a);
            m.vertices.push_back({{x * radius, y, z * radius}, Vec3::Normalize({x * nr, ny, z * nr}),
                                  {static_cast<float>(s) / static_cast<float>(segments),
                                   static_cast<float>(r) / static_cast<float>(rings.size() - 1)}});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    // At a pole (a ring of no radius) one triangle of each quad has no area: it is left out.
    const auto pole = [&](std::size_t r) { return rings[r][0] < 1e-5f; };
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = base + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            if (!pole(r)) m.indices.insert(m.indices.end(), {a, c, b});
            if (!pole(r + 1)) m.indices.insert(m.indices.end(), {b, c, d});
        }
}

void Disc(Mesh& m, float y, float radius, bool up, int segments) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const Vector3 n = up ? Vec3::up : Vec3::down;
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        m.vertices.push_back({{std::sin(a) * radius, y, std::cos(a) * radius}, n,
                              {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
    }
    // A few sides are fanned from the rim: two triangles fewer, and each one costs a software
    // rasteriser more than its pixels do. Many sides keep the centre, so no sliver gets long.
    const bool rim = segments <= 8;
    for (std::uint32_t s = rim ? 1 : 0; s + (rim ? 1 : 0) < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t o = rim ? base + 1 : base, a = base + 1 + s, b = a + 1;
        if (up) m.indices.insert(m.indices.end(), {o, b, a});
        else m.indices.insert(m.indices.end(), {o, a, b});
    }
}

Mesh Build(PrimitiveType type, int segments, int rings) {
    Mesh m;
    switch (type) {
    case PrimitiveType::Cube:
        AddQuad(m, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0}, Vec3::right);
        AddQuad(m, {-0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0}, Vec3::left);
        AddQuad(m, {0, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, Vec3::up);
        AddQuad(m, {0, -0.5f, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, Vec3::down);
        AddQuad(m, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0.5f, 0}, Vec3::forward);
        AddQuad(m, {0, 0, -0.5f}, {0.5f, 0, 0}, {0, 0.5f, 0}, Vec3::back);
        break;
    case PrimitiveType::Plane: AddQuad(m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, Vec3::up); break;
    case PrimitiveType::Quad: AddQuad(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, Vec3::back); break;
    case PrimitiveType::Sphere:
    case PrimitiveType::Capsule: {
        // A capsule is a sphere split at the equator with a cylinder between the halves.
        const float half = type == PrimitiveType::Capsule ? 0.5f : 0.0f;
        std::vector<std::array<float, 4>> ringList;
        for (int i = 0; i <= rings; ++i) {
            const float phi = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(i) / rings;
            const float r = 0.5f * std::cos(phi), y = 0.5f * std::sin(phi);
            const float offset = i < rings / 2 ? -half : (i > rings / 2 ? half : 0.0f);
            if (i == rings / 2 && half > 0) {
                ringList.push_back({r, y - half, std::cos(phi), 0});
                ringList.push_back({r, y + half, std::cos(phi), 0});
            } else {
                ringList.push_back({r, y + offset, std::cos(phi), std::sin(phi)});
            }
        }
        Lathe(m, ringList, segments);
        break;
    }
    case PrimitiveType::Cylinder:
        Lathe(m, {{0.5f, -1.0f, 1, 0}, {0.5f, 1.0f, 1, 0}}, segments);
        Disc(m, 1.0f, 0.5f, true, segments);
        Disc(m, -1.0f, 0.5f, false, segments);
        break;
    }
    m.RecalculateBounds();
    m.id = NextMeshId();
    return m;
}

// Full detail first, then the low-detail set in the same order, then the tiny sphere and
// capsule, then the coarse ones.
const std::array<Mesh, 16>& Primitives() {
    static const std::array<Mesh, 16> meshes{
        Build(PrimitiveType::Sphere, 20, 12), Build(PrimitiveType::Capsule, 20, 12), Build(PrimitiveType::Cylinder, 20, 0),
        Build(PrimitiveType::Cube, 0, 0),     Build(PrimitiveType::Plane, 0, 0),     Build(PrimitiveType::Quad, 0, 0),
        Build(PrimitiveType::Sphere, 8, 6),   Build(PrimitiveType::Capsule, 8, 6),   Build(PrimitiveType::Cylinder, 8, 0),
        Build(PrimitiveType::Cube, 0, 0),     Build(PrimitiveType::Plane, 0, 0),     Build(PrimitiveType::Quad, 0, 0),
        Build(PrimitiveType::Sphere, 8, 4),   Build(PrimitiveType::Capsule, 8, 4),   Build(PrimitiveType::Sphere, 8, 2),
        Build(PrimitiveType::Capsule, 8, 2)};
    return meshes;
}

}  // namespace

const Mesh& Mesh::Primitive(PrimitiveType type) {
    return Primitives()[static_cast<std::size_t>(type)];
}

const Mesh& Mesh::LowDetail(const Mesh& mesh) {
    const auto& all = Primitives();
    for (std::size_t i = 0; i < 3; ++i)  // round shapes; boxes, planes and quads are already minimal
        if (&all[i] == &mesh) return all[i + 6];
    return mesh;
}

const Mesh& Mesh::TinyDetail(const Mesh& mesh) {
    // Rings of 45 degrees keep the outline of the low-detail mesh, which a handful of pixels
    // cannot tell from round; the cylinder's low-detail mesh is already as plain.
    const auto& all = Primitives();
    for (std::size_t i = 0; i < 2; ++i)
        if (&all[i] == &mesh || &all[i + 6] == &mesh) return all[i + 12];
    return LowDetail(mesh);
}

const Mesh& Mesh::CoarseDetail(const Mesh& mesh) {
    // The same eight sides, with rings only at the poles and the equator: the outline of the
    // tiny mesh at a third of its triangles. Fewer sides would make the shape narrower one way.
    const auto& all = Primitives();
    for (std::size_t i = 0; i < 2; ++i)
        if (&all[i] == &mesh || &all[i + 6] == &mesh || &all[i + 12] == &mesh) return all[i + 14];
    return LowDetail(mesh);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    Vector3 lo = vertices[0].position, hi = lo;
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
}

}  // namespace engine
