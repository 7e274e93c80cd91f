// Planar shadows: each casting part's convex outline flattened onto the ground along the sun,
// made once per shape, turn and size, and drawn so that every shadow pixel darkens once.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Casters whose bounds are under this radius on screen, in pixels, cast outlines of at most
// this many corners.
constexpr float kPlainShadowPixels = 14.0f;
constexpr std::size_t kPlainShadowCorners = 6;

}  // namespace

void GLRenderer::BakeShadows(const RenderFrame& f) {
    for (const DrawBatch& b : f.batches)
        // Flat meshes (floors) lie on the ground themselves and cast nothing.
        if (f.shadows && b.mesh && b.castsShadows && !b.transparent && b.lit && !IsFlat(b))
            AppendShadows(f, Mesh::LowDetail(*b.mesh), b.instances);  // a shadow needs no fine shape
}

const std::vector<Vector3>& GLRenderer::UniquePositions(const Mesh& mesh) {
    auto [it, added] = uniquePositions.try_emplace(mesh.id);
    std::vector<Vector3>& out = it->second;
    if (added || out.empty() != mesh.vertices.empty()) {
        out.clear();
        for (const Vertex& v : mesh.vertices) out.push_back(v.position);
        const auto less = [](const Vector3& a, const Vector3& b) {
            return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
        };
        std::sort(out.begin(), out.end(), less);
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

std::size_t GLRenderer::HullOf(std::vector<Vector2>& points) {
    const auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Andrew's monotone chain: the lower hull, then the upper.
    hull.assign(points.size() * 2, Vector2(0.0f));
    std::size_t k = 0;
    for (const Vector2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    return k;
}

std::size_t GLRenderer::PlainHull(std::vector<Vector2>& h, std::size_t k, std::size_t corners) {
    // The corner whose triangle with its neighbours is smallest goes first, so the outline loses
    // the least area each time.
    std::size_t n = k > 0 ? k - 1 : 0;  // the last point repeats the first
    const auto area = [&](std::size_t i) {
        const Vector2 &a = h[(i + n - 1) % n], &b = h[i], &c = h[(i + 1) % n];
        return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    };
    while (n > corners) {
        std::size_t least = 0;
        float leastArea = area(0);
        for (std::size_t i = 1; i < n; ++i)
            if (const float a = area(i); a < leastArea) leastArea = a, least = i;
        h.erase(h.begin() + static_cast<std::ptrdiff_t>(least));
        --n;
    }
    if (n == 0) return 0;
    h[n] = h[0];
    return n + 1;
}

void GLRenderer::AppendShadows(const RenderFrame& f, const Mesh& mesh, const std::vector<InstanceData>& instances) {
    // Every mesh part is convex, so its shadow on a plane is the convex hull of its flattened
    // corners: one layer of a few triangles, where the flattened mesh itself would cover each
    // shadow pixel twice with many thin triangles.
    const std::vector<Vector3>& corners = UniquePositions(mesh);
    const Vector3 sun = f.sunDirection;
    const float plane = f.shadowPlaneY, y = plane + 0.01f;
    if (corners.size() < 3) return;
    if (sun != hullSun || plane != hullPlane || hulls.size() > 4096) {
        hulls.clear();
        hullSun = sun;
        hullPlane = plane;
    }
    const auto emit = [&](const Vector2* h, std::size_t k, const Vector2& offset) {
        // The last point repeats the first; fewer than three corners cast nothing.
        for (std::size_t i = 1; i + 2 < k; ++i)
            shadowVertices.insert(shadowVertices.end(),
                                  {Vector3(h[0].x + offset.x, y, h[0].y + offset.y), Vector3(h[i].x + offset.x, y, h[i].y + offset.y),
                                   Vector3(h[i + 1].x + offset.x, y, h[i + 1].y + offset.y)});
    };
    // Flattening along the sun is one affine map for a shape wholly above the ground, so its
    // outline depends on its rotation and scale alone and moves with its place: shapes turned
    // and sized alike (most of a scene, and every frame of a still one) share one outline.
    const auto flatten = [&](const Vector3& w) { return Vector2(w.x - sun.x * (w.y / sun.y), w.z - sun.z * (w.y / sun.y)); };
    const bool perspective = IsPerspective(f);
    const float pixelsPerUnit = f.projection[1][1] * static_cast<float>(f.height) * 0.5f;
    for (const InstanceData& inst : instances) {
        const glm::mat3 basis(inst.model);
        const Vector3 t(inst.model[3]);
        const Bounds wb = TransformBounds(mesh.bounds, inst.model);
        // Every triangle costs a software rasteriser far more than its few pixels: the outline
        // of a small caster keeps only its main corners.
        const bool small = perspective && Vec3::Magnitude(wb.extents) * pixelsPerUnit <
                                              kPlainShadowPixels * Vec3::Distance(wb.center, f.cameraPosition);
        if (wb.center.y - wb.extents.y >= plane) {
            HullKey key;
            key.mesh = mesh.id;
            key.plain = small;
            std::memcpy(key.basis, &basis[0][0], sizeof key.basis);
            auto [it, added] = hulls.try_emplace(key);
            if (added) {
                hullPoints.clear();
                for (const Vector3& c : corners) hullPoints.push_back(flatten(basis * c));
                std::size_t k = HullOf(hullPoints);
                if (small) k = PlainHull(hull, k, kPlainShadowCorners);
                it->second.assign(hull.begin(), hull.begin() + static_cast<std::ptrdiff_t>(k));
            }
            emit(it->second.data(), it->second.size(), flatten(t - Vector3(0, plane, 0)));
            continue;
        }
        hullPoints.clear();
        for (const Vector3& c : corners) {
            const Vector3 w = Vector3(inst.model * Vector4(c, 1.0f));
            const float h = std::max(w.y - plane, 0.0f);
            const Vector3 p = w - sun * (h / sun.y);
            hullPoints.push_back({p.x, p.z});
        }
        std::size_t k = HullOf(hullPoints);
        if (small) k = PlainHull(hull, k, kPlainShadowCorners);
        emit(hull.data(), k, Vector2(0.0f));
    }
}

void GLRenderer::DrawShadows(const RenderFrame& f) {
    if (shadowVertices.empty() && f.staticShadows.empty()) return;
    // Planar shadows on the ground, each pixel darkened once (the stencil counts).
    glUseProgram(shadowProgram);
    const Matrix4x4 vp = f.projection * f.view;
    glUniformMatrix4fv(U(shadowProgram, "uViewProj"), 1, GL_FALSE, &vp[0][0]);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (!shadowVertices.empty()) {
        glBindVertexArray(sets[current].shadowVao);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shadowVertices.size()));
    }
    DrawStaticShadows(f);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
