/*
 * Holds the run-time side of merged static geometry: bounds, detail choice, facing tests and
 * flattened shadows. Bounds build bottom up: a chunk reads the bounds its level meshes already
 * hold and the geometry reads those of its chunks, so after a change the meshes come first, then
 * the chunks, then the whole. Shadow triangles are worked out on demand and cached inside a const
 * mesh.
 */
#include "platform/render/StaticMesh.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Shadows lie this far above their ground, so they win the depth test against it.
constexpr float kShadowLift = 0.04f;

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Cross2(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain: the convex hull of the points, counter-clockwise, without repeats.
std::size_t Hull(Vector2* p, std::size_t n, Vector2* out) {
    // Reorders the caller's array. Breaking ties by y puts equal points side by side, where their
    // zero cross product lets the loops drop them.
    std::sort(p, p + n, [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (k >= 2 && Cross2(out[k - 2], out[k - 1], p[i]) <= 0.0f) --k;
        out[k++] = p[i];
    }
    // The way back along the upper side; t stops it from popping the lower chain. n must be at
    // least 1, or n - 1 wraps.
    for (std::size_t i = n - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross2(out[k - 2], out[k - 1], p[i]) <= 0.0f) --k;
        out[k++] = p[i];
    }
    // The last point written is the first again, so it is not counted, but `out` needs room for n
    // + 1.
    return k > 1 ? k - 1 : k;
}

}  // namespace

std::uint32_t NextStaticMeshId() {
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Gaps below zero become 0 on each axis: with half sizes of 1, a point at (4, 0, 5) from the
// centre has gaps 3, 0, 4 and lies 5 away.
float DistanceToBounds(const Bounds& b, const Vector3& p) {
    const Vector3 gap = glm::max(glm::abs(p - b.center) - b.extents, Vector3(0.0f));
    return Vec3::Magnitude(gap);
}

bool StaticMesh::Range::SeenFrom(const Vector3& eye) const {
    // A small margin keeps faces seen edge-on.
    constexpr float kMargin = 0.01f;
    switch (facing) {
    case Facing::PosX: return eye.x > plane - kMargin;
    case Facing::NegX: return eye.x < plane + kMargin;
    case Facing::PosZ: return eye.z > plane - kMargin;
    case Facing::NegZ: return eye.z < plane + kMargin;
    case Facing::Roofs: return eye.y > plane - kMargin;
    case Facing::Any: break;
    }
    return true;
}

std::size_t StaticMesh::ByteSize() const {
    return vertices.capacity() * sizeof(StaticVertex) + indices.capacity() * sizeof(std::uint32_t) +
           casters.capacity() * sizeof(ShadowCaster) + shadowTriangles.capacity() * sizeof(Vector3);
}

void StaticMesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    Vector3 lo = vertices[0].position, hi = lo;
    for (const StaticVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

const std::vector<Vector3>& StaticMesh::ShadowTriangles(const Vector3& sun) const {
    // Key 0 means never computed. Only the sun is compared, so the casters must be complete before
    // the first call.
    if (shadowKey != 0 && sun == shadowSun) return shadowTriangles;
    static std::uint64_t nextKey = 1;
    shadowSun = sun;
    shadowKey = nextKey++;
    shadowTriangles.clear();
    // A sun at or above the horizon casts nothing onto the ground.
    if (sun.y > -0.05f) return shadowTriangles;
    Vector2 points[16], hull[17];
    for (const ShadowCaster& c : casters) {
        const std::size_t n = std::min<std::size_t>(c.count, 8);
        if (n < 3) continue;
        // The top's and the bottom's corners travel along the sun down to the ground.
        const float t = (c.topY - c.baseY) / -sun.y, b = (std::max(c.bottomY, c.baseY) - c.baseY) / -sun.y;
        // A corner h above the ground moves h / -sun.y times the sun vector: for h = 10 and sun
        // (0.6, -0.8, 0), t is 12.5 and the shift 7.5 along x.
        const Vector2 shift(sun.x * t, sun.z * t), low(sun.x * b, sun.z * b);
        for (std::size_t i = 0; i < n; ++i) {
            points[i] = c.corners[i] + low;
            points[n + i] = c.corners[i] + shift;
        }
        const std::size_t k = Hull(points, 2 * n, hull);
        const float y = c.baseY + kShadowLift;
        for (std::size_t i = 1; i + 1 < k; ++i) {
            shadowTriangles.push_back({hull[0].x, y, hull[0].y});
            shadowTriangles.push_back({hull[i].x, y, hull[i].y});
            shadowTriangles.push_back({hull[i + 1].x, y, hull[i + 1].y});
        }
    }
    return shadowTriangles;
}

// The first match wins, so levels must be sorted by distance: with limits 50 and 200, 50 gives 0,
// 120 gives 1 and 201 gives -1.
int StaticChunk::LevelFor(float distance) const {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (distance <= levels[i].maxDistance) return static_cast<int>(i);
    return -1;
}

void StaticChunk::RecalculateBounds() {
    bool any = false;
    Vector3 lo(0.0f), hi(0.0f);
    for (const Level& l : levels) {
        // An empty mesh has no place, and its box would stretch the chunk's.
        if (l.mesh.vertices.empty()) continue;
        const Vector3 a = l.mesh.bounds.center - l.mesh.bounds.extents, b = l.mesh.bounds.center + l.mesh.bounds.extents;
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
    }
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void StaticGeometry::RecalculateBounds() {
    bool any = false;
    Vector3 lo(0.0f), hi(0.0f);
    for (const StaticChunk& c : chunks) {
        if (c.levels.empty()) continue;
        const Vector3 a = c.bounds.center - c.bounds.extents, b = c.bounds.center + c.bounds.extents;
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
    }
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::size_t StaticGeometry::ByteSize() const {
    std::size_t n = chunks.capacity() * sizeof(StaticChunk);
    for (const StaticChunk& c : chunks)
        for (const auto& l : c.levels) n += l.mesh.ByteSize();
    return n;
}

std::size_t StaticGeometry::TriangleCount(int level) const {
    std::size_t n = 0;
    for (const StaticChunk& c : chunks) {
        if (c.levels.empty()) continue;
        // LevelFor's -1 counts as level 0 here. The empty check above keeps size() - 1 from
        // wrapping.
        const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), c.levels.size() - 1);
        n += c.levels[k].mesh.TriangleCount();
    }
    return n;
}

}  // namespace engine
