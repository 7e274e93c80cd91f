/*
 * Turns simple shapes into the vertices, triangles and shadow casters of one mesh. The solid
 * shapes all come down to Quad and Triangle, which settle the winding from the normal they are
 * given, so a shape only has to name its corners in order round the edge. Triangles are tagged
 * with the slot in force when they are added and pile up until Build sorts them into index ranges.
 * Shapes cast no shadow by themselves; a caster has to be added beside them. Build empties the
 * builder but leaves the slot as it was set.
 */
#include "platform/render/StaticMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Clamped first, since a value beyond 1 would overflow the byte. The result runs from -127 to 127;
// 0.5 becomes 64, as lround rounds halves away from zero.
std::int8_t ToByte(float v) { return static_cast<std::int8_t>(std::lround(Mathf::Clamp(v, -1.0f, 1.0f) * 127.0f)); }

Vector3 Yawed(float yaw, const Vector3& v) { return Quat::Euler(0.0f, yaw, 0.0f) * v; }

// The normal of a face of a convex shape, pointing away from the shape's middle.
Vector3 Outward(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& faceMiddle, const Vector3& middle) {
    Vector3 n = Vec3::Cross(b - a, c - a);
    const float len = Vec3::Magnitude(n);
    // A face with no area has no direction; up stands in for it and avoids dividing by zero.
    if (len < 1e-9f) return Vec3::up;
    n /= len;
    // The cross product's sign depends on the order of the corners, so the side is decided by the
    // way from the shape's middle to the face. This holds for convex shapes with `middle` inside
    // them.
    return Vec3::Dot(n, faceMiddle - middle) < 0.0f ? -n : n;
}

}  // namespace

// Adds a corner without looking for an equal one, and returns its index, which stays good until
// Build because vertices are only appended.
std::uint32_t StaticMeshBuilder::Vertex(const Vector3& p, const Vector3& n, std::uint16_t cell) {
    vertices.push_back({p, {ToByte(n.x), ToByte(n.y), ToByte(n.z), 0}, cell, 0});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void StaticMeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& normal,
                             std::uint16_t cell) {
    const std::uint32_t i = Vertex(a, normal, cell), j = Vertex(b, normal, cell), k = Vertex(c, normal, cell),
                        l = Vertex(d, normal, cell);
    // Front faces wind counter-clockwise on screen, as the primitives do: in this left-handed
    // frame, when the first two edges' cross product points against the normal.
    if (Vec3::Dot(Vec3::Cross(b - a, d - a), normal) < 0.0f) {
        // Both triangles share the diagonal a-c. With a at the origin, b at (1, 0, 0), d at (0, 0,
        // 1) and the normal up, the cross product is (0, -1, 0), so the dot product is -1 and the
        // order a, b, c is kept.
        triangles.push_back({i, j, k, slot});
        triangles.push_back({i, k, l, slot});
    } else {
        triangles.push_back({i, k, j, slot});
        triangles.push_back({i, l, k, slot});
    }
}

void StaticMeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal,
                                 std::uint16_t cell) {
    const std::uint32_t i = Vertex(a, normal, cell), j = Vertex(b, normal, cell), k = Vertex(c, normal, cell);
    if (Vec3::Dot(Vec3::Cross(b - a, c - a), normal) < 0.0f) triangles.push_back({i, j, k, slot});
    else triangles.push_back({i, k, j, slot});
}

void StaticMeshBuilder::Box(const Vector3& base, const Vector3& size, float yaw, BoxCells cells, unsigned faces) {
    const Vector3 h(size.x * 0.5f, size.y, size.z * 0.5f);
    const Vector3 ax = Yawed(yaw, Vec3::right), az = Yawed(yaw, Vec3::forward);
    // Corners in the box's own frame: x and z run from -1 to 1 in half sizes, y from 0 to 1 in
    // full height, because `base` is the middle of the bottom. For size (4, 3, 2), at(1, 1, -1) is
    // 2 right, 3 up and 1 back.
    const auto at = [&](float x, float y, float z) { return base + ax * (x * h.x) + Vec3::up * (y * h.y) + az * (z * h.z); };
    // The face bits name the box's sides before it is turned: at a yaw of 90 degrees the PosX face
    // no longer looks along the x axis.
    if (faces & PosX) Quad(at(1, 0, -1), at(1, 0, 1), at(1, 1, 1), at(1, 1, -1), ax, cells.sides);
    if (faces & NegX) Quad(at(-1, 0, 1), at(-1, 0, -1), at(-1, 1, -1), at(-1, 1, 1), -ax, cells.sides);
    if (faces & PosZ) Quad(at(1, 0, 1), at(-1, 0, 1), at(-1, 1, 1), at(1, 1, 1), az, cells.sides);
    if (faces & NegZ) Quad(at(-1, 0, -1), at(1, 0, -1), at(1, 1, -1), at(-1, 1, -1), -az, cells.sides);
    if (faces & Top) Quad(at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1), Vec3::up, cells.top);
    if (faces & Bottom) Quad(at(-1, 0, 1), at(1, 0, 1), at(1, 0, -1), at(-1, 0, -1), Vec3::down, cells.bottom);
}

void StaticMeshBuilder::Box(const Vector3& base, const Vector3& size, float yaw, std::uint16_t cell, unsigned faces) {
    Box(base, size, yaw, BoxCells{cell, cell, cell}, faces);
}

void StaticMeshBuilder::Prism(const Vector3& base, float radius, float height, int sides, std::uint16_t sideCell,
                              std::uint16_t topCell, float yaw, float topScale) {
    // The corner arrays below hold 16, and fewer than 3 sides enclose nothing.
    sides = std::clamp(sides, 3, 16);
    const Vector3 middle = base + Vec3::up * (height * 0.5f);
    std::array<Vector3, 16> lo{}, hi{};
    for (int i = 0; i < sides; ++i) {
        // Corner 0 points along +z at yaw 0, and the radius reaches the corners, not the walls.
        // Four sides thus have corners on the axes; a yaw of 45 turns the walls to the axes, each
        // about 1.41 times the radius wide.
        const float a = (yaw + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * Mathf::Deg2Rad;
        const Vector3 d(std::sin(a), 0.0f, std::cos(a));
        lo[static_cast<std::size_t>(i)] = base + d * radius;
        hi[static_cast<std::size_t>(i)] = base + d * (radius * topScale) + Vec3::up * height;
    }
    const Vector3 apex = base + Vec3::up * height;
    for (int i = 0; i < sides; ++i) {
        // The remainder joins the last wall to corner 0.
        const auto s = static_cast<std::size_t>(i), t = static_cast<std::size_t>((i + 1) % sides);
        // With the top shrunk to a point, a quad would have two corners in one place, so each wall
        // is a single triangle and the cap below is left out.
        if (topScale <= 1e-4f) {
            const Vector3 n = Outward(lo[s], lo[t], apex, (lo[s] + lo[t] + apex) / 3.0f, middle);
            Triangle(lo[s], lo[t], apex, n, sideCell);
        } else {
            const Vector3 n = Outward(lo[s], lo[t], hi[t], (lo[s] + lo[t] + hi[s] + hi[t]) * 0.25f, middle);
            Quad(lo[s], lo[t], hi[t], hi[s], n, sideCell);
        }
    }
    // The cap is a fan from corner 0, sides - 2 triangles in all. No bottom face is made.
    if (topScale > 1e-4f)
        for (int i = 1; i + 1 < sides; ++i)
            Triangle(hi[0], hi[static_cast<std::size_t>(i)], hi[static_cast<std::size_t>(i + 1)], Vec3::up, topCell);
}

void StaticMeshBuilder::Ball(const Vector3& centre, const Vector3& radii, std::uint16_t cell) {
    // The twelve corners of an icosahedron and its twenty faces.
    constexpr float g = 1.6180340f;
    // Worked out once, on the first call. Normalising puts every corner at distance 1, so `radii`
    // gives the true reach along each axis.
    static const std::array<Vector3, 12> corners = [] {
        std::array<Vector3, 12> c{Vector3{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                  {0, -1, -g},       {0, 1, -g}, {g, 0, -1}, {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
        for (auto& v : c) v = Vec3::Normalize(v);
        return c;
    }();
    static constexpr int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (const auto& f : faces) {
        const Vector3 a = centre + corners[static_cast<std::size_t>(f[0])] * radii;
        const Vector3 b = centre + corners[static_cast<std::size_t>(f[1])] * radii;
        const Vector3 c = centre + corners[static_cast<std::size_t>(f[2])] * radii;
        // The normal is taken after scaling, so a squashed ball is still lit correctly, and the
        // corner order in the table does not matter. Each ball costs 60 vertices, as no corner is
        // shared.
        Triangle(a, b, c, Outward(a, b, c, (a + b + c) / 3.0f, centre), cell);
    }
}

void StaticMeshBuilder::Disc(const Vector3& centre, float radius, int sides, std::uint16_t cell) {
    sides = std::clamp(sides, 3, 16);
    std::array<Vector3, 16> rim{};
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        rim[static_cast<std::size_t>(i)] = centre + Vector3(std::sin(a) * radius, 0.0f, std::cos(a) * radius);
    }
    // Fanned from the rim: two triangles fewer than from the middle.
    for (int i = 1; i + 1 < sides; ++i)
        Triangle(rim[0], rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>(i + 1)], Vec3::up, cell);
}

void StaticMeshBuilder::Gable(const Vector3& base, const Vector3& size, float yaw, std::uint16_t slopeCell,
                              std::uint16_t endCell) {
    const Vector3 ax = Yawed(yaw, Vec3::right), az = Yawed(yaw, Vec3::forward);
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    // Any point inside the roof would do here; it only tells Outward which side of a slope is the
    // inner one.
    const Vector3 middle = base + Vec3::up * (size.y * 0.4f);
    const Vector3 e0 = base - ax * hx - az * hz, e1 = base + ax * hx - az * hz;  // front eave
    const Vector3 e2 = base + ax * hx + az * hz, e3 = base - ax * hx + az * hz;  // back eave
    const Vector3 r0 = base - ax * hx + Vec3::up * size.y, r1 = base + ax * hx + Vec3::up * size.y;
    Quad(e0, e1, r1, r0, Outward(e0, e1, r1, (e0 + e1 + r0 + r1) * 0.25f, middle), slopeCell);
    Quad(e2, e3, r0, r1, Outward(e2, e3, r0, (e2 + e3 + r0 + r1) * 0.25f, middle), slopeCell);
    // The ends stand upright across the ridge, so their normals are the ridge's own direction. The
    // underside is left open.
    Triangle(e0, e3, r0, -ax, endCell);
    Triangle(e1, e2, r1, ax, endCell);
}

void StaticMeshBuilder::CasterBox(const Vector3& base, const Vector3& size, float yaw) {
    ShadowCaster c;
    // Equal base and bottom make the box stand on its ground, so its lower corners stay in place
    // when the shadow is flattened.
    c.baseY = c.bottomY = base.y;
    c.topY = base.y + size.y;
    c.count = 4;
    const Vector3 ax = Yawed(yaw, Vec3::right) * (size.x * 0.5f), az = Yawed(yaw, Vec3::forward) * (size.z * 0.5f);
    const Vector3 p[4] = {base - ax - az, base + ax - az, base + ax + az, base - ax + az};
    for (int i = 0; i < 4; ++i) c.corners[i] = {p[i].x, p[i].z};
    casters.push_back(c);
}

void StaticMeshBuilder::CasterPrism(const Vector3& base, float radius, float height, int sides) {
    CasterFloating(base, radius, 0.0f, height, sides);
}

void StaticMeshBuilder::CasterFloating(const Vector3& base, float radius, float bottom, float top, int sides) {
    ShadowCaster c;
    c.baseY = base.y;
    c.bottomY = base.y + bottom;
    c.topY = base.y + top;
    // A caster holds 8 corners where Prism allows 16, so a 12-sided prism casts an 8-sided shadow.
    // The outline also takes no yaw.
    c.count = static_cast<std::uint8_t>(std::clamp(sides, 3, 8));
    for (int i = 0; i < c.count; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(c.count);
        c.corners[i] = {base.x + std::sin(a) * radius, base.z + std::cos(a) * radius};
    }
    casters.push_back(c);
}

StaticMesh StaticMeshBuilder::Build() {
    using Facing = StaticMesh::Facing;
    StaticMesh m;
    // Up faces within a metre of the mesh's lowest point are ground (always seen from above);
    // higher ones are roofs, which a walker below them never sees.
    float lowest = 1e30f;
    for (const StaticVertex& v : vertices) lowest = std::min(lowest, v.position.y);
    const auto facing = [&](const Tri& t, float& plane) {
        // One corner speaks for the whole face, since all three were given the same normal.
        const StaticVertex& v = vertices[t.a];
        const float nx = v.normal[0] / 127.0f, ny = v.normal[1] / 127.0f, nz = v.normal[2] / 127.0f;
        // About the cosine of 10 degrees: faces turned further from an axis fall under Any and are
        // never left out.
        constexpr float kAxis = 0.985f;
        if (nx > kAxis) return plane = v.position.x, Facing::PosX;
        if (nx < -kAxis) return plane = v.position.x, Facing::NegX;
        if (nz > kAxis) return plane = v.position.z, Facing::PosZ;
        if (nz < -kAxis) return plane = v.position.z, Facing::NegZ;
        // With the lowest point at 0, a pavement at 0.2 stays Any and a flat roof at 6 becomes
        // Roofs.
        if (ny > kAxis && v.position.y > lowest + 1.0f) return plane = v.position.y, Facing::Roofs;
        return plane = 0.0f, Facing::Any;
    };
    struct Sorted {
        Tri t;
        Facing f;
        float plane;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(triangles.size());
    for (const Tri& t : triangles) {
        float plane = 0;
        const Facing f = facing(t, plane);
        sorted.push_back({t, f, plane});
    }
    // Slot comes first, then facing, so each pair of them forms one unbroken run and a slot has at
    // most six ranges. Being stable, the sort keeps triangles within a run in the order they were
    // added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return a.t.slot != b.t.slot ? a.t.slot < b.t.slot : a.f < b.f;
    });
    m.indices.reserve(triangles.size() * 3);
    for (const Sorted& s : sorted) {
        if (m.ranges.empty() || m.ranges.back().slot != s.t.slot || m.ranges.back().facing != s.f)
            m.ranges.push_back({s.t.slot, static_cast<std::uint32_t>(m.indices.size()), 0, s.f,
                                s.f == Facing::NegX || s.f == Facing::NegZ ? -1e30f : 1e30f});
        StaticMesh::Range& r = m.ranges.back();
        m.indices.insert(m.indices.end(), {s.t.a, s.t.b, s.t.c});
        r.count += 3;
        // Keeps the plane that an eye must be behind to be behind them all. For PosX walls at x =
        // 4 and x = 9 it is 4: an eye at 6 still gets the range, one at 3 does not. The starting
        // values of 1e30 and -1e30 give way to the first triangle.
        r.plane = s.f == Facing::NegX || s.f == Facing::NegZ ? std::max(r.plane, s.plane) : std::min(r.plane, s.plane);
    }
    // Only now may the vertices leave, because the facing test above reads them.
    m.vertices = std::move(vertices);
    m.casters = std::move(casters);
    // Kept for as long as the geometry lives: no room left over from growing.
    m.vertices.shrink_to_fit();
    m.indices.shrink_to_fit();
    m.casters.shrink_to_fit();
    m.RecalculateBounds();
    m.id = NextStaticMeshId();
    // A moved-from vector has no promised content, so it is emptied outright; Empty() and the
    // indices of the next mesh rely on that.
    vertices = {};
    triangles.clear();
    casters = {};
    return m;
}

}  // namespace engine
