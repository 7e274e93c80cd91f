// Baking one instance: its vertices moved into world space, the faces it turns away from the eye
// left out, flat faces lit ahead, and the pieces of floors cut by the lights that reach them.
#include <cmath>

#include "platform/backends/GLRenderer.h"

namespace engine {

const std::vector<Vector4>& GLRenderer::FacePlanes(const Mesh& mesh) {
    auto [it, added] = facePlanes.try_emplace(mesh.id);
    std::vector<Vector4>& out = it->second;
    if (added || out.size() != mesh.indices.size() / 3) {
        out.clear();
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vector3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                          c = mesh.vertices[mesh.indices[t + 2]].position;
            const Vector3 n = Vec3::Cross(b - a, c - a);
            out.push_back(Vector4(n, Vec3::Dot(n, a)));
        }
    }
    return out;
}

bool GLRenderer::Faceted(const Mesh& mesh) {
    auto [it, added] = faceted.try_emplace(mesh.id, true);
    if (added)
        for (std::size_t t = 0; t + 2 < mesh.indices.size() && it->second; t += 3) {
            const Vector3& n = mesh.vertices[mesh.indices[t]].normal;
            it->second = mesh.vertices[mesh.indices[t + 1]].normal == n && mesh.vertices[mesh.indices[t + 2]].normal == n;
        }
    return it->second;
}

void GLRenderer::AppendInstance(const Mesh& mesh, const InstanceData& inst, bool cull, const Vector3& eye, bool prelit) {
    // Triangles facing away from the eye are left out here, with the corners only they use,
    // rather than culled after the rasteriser has shaded their corners. Which side is which
    // is affine-invariant: the eye in the mesh's own space against each face's plane. The
    // margin keeps faces seen edge-on; the GPU still culls.
    const glm::mat3 basis(inst.model);
    // A mirroring transform turns every triangle's winding round on screen: it is turned back,
    // so that the GPU keeps the faces that face the eye and lights their outer side.
    const bool mirrored = glm::determinant(basis) < 0.0f;
    const std::size_t second = mirrored ? 2 : 1, third = mirrored ? 1 : 2;
    kept.clear();
    if (cull) {
        const Vector3 local = Vector3(glm::inverse(inst.model) * Vector4(eye, 1.0f));
        const std::vector<Vector4>& planes = FacePlanes(mesh);
        for (std::size_t t = 0; t < planes.size(); ++t) {
            const Vector4& pl = planes[t];
            const float side = pl.x * local.x + pl.y * local.y + pl.z * local.z - pl.w;
            if (side <= 1e-4f * (std::fabs(pl.w) + 1.0f)) kept.push_back(static_cast<std::uint32_t>(t));
        }
        if (kept.empty()) return;
    }
    remap.assign(mesh.vertices.size(), cull ? ~0u : 0u);
    const auto base = static_cast<std::uint32_t>(mergedVertices.size());
    auto next = base;
    if (cull) {
        for (std::uint32_t t : kept)
            for (std::size_t k : {std::size_t{0}, second, third}) {
                std::uint32_t& slot = remap[mesh.indices[t * 3 + k]];
                if (slot == ~0u) slot = next++;
                mergedIndices.push_back(slot);
            }
    } else {
        for (std::size_t v = 0; v < remap.size(); ++v) remap[v] = next++;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            for (std::size_t k : {std::size_t{0}, second, third}) mergedIndices.push_back(base + mesh.indices[t + k]);
    }
    mergedVertices.resize(next);
    // Normals of a rotated and scaled mesh: rotate, and divide by the squared scale.
    const Vector3 s2(glm::dot(basis[0], basis[0]), glm::dot(basis[1], basis[1]), glm::dot(basis[2], basis[2]));
    const Vector3 inv = 1.0f / glm::max(s2, Vector3(1e-8f));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (remap[i] == ~0u) continue;
        const Vertex& v = mesh.vertices[i];
        const Vector3 p = Vector3(inst.model * Vector4(v.position, 1.0f));
        const Vector3 n = basis * (v.normal * inv);
        Vector3 c(inst.color);
        if (prelit) {
            // The mesh shader's sun and ambient light, which is the same on every pixel of a flat
            // face: worked out once here, it leaves the pixels nothing to do but take the colour.
            const Vector3 u = Vec3::Normalize(n);
            const float d = std::max((Vec3::Dot(u, -sunDirection) + 0.25f) / 1.25f, 0.0f);
            c *= ambientLight * (0.8f + 0.2f * u.y) + sunLight * d;
        }
        mergedVertices[remap[i]] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {v.uv.x, v.uv.y}, {c.x, c.y, c.z, inst.color.a}};
    }
}

void GLRenderer::AppendCell(const Mesh& quad, const InstanceData& inst, std::uint32_t cell, const Vector3& eye, bool prelit) {
    Mesh& piece = cellMesh;
    piece.vertices = quad.vertices;
    piece.indices = quad.indices;
    // Neighbours work out their shared corners alike, bit for bit, so no crack opens between them.
    const float nu = static_cast<float>((cell >> 16) & 255u), nv = static_cast<float>(cell >> 24);
    const float iu = static_cast<float>(cell & 255u), iv = static_cast<float>((cell >> 8) & 255u);
    const float s0 = iu / nu, t0 = iv / nv, s1 = (iu + 1.0f) / nu, t1 = (iv + 1.0f) / nv;
    const Vertex& o = quad.vertices[0];
    const Vector3 du = quad.vertices[1].position - o.position, dv = quad.vertices[3].position - o.position;
    const Vector2 tu = quad.vertices[1].uv - o.uv, tv = quad.vertices[3].uv - o.uv;
    const float st[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
    for (std::size_t k = 0; k < 4; ++k) {
        piece.vertices[k].position = o.position + du * st[k][0] + dv * st[k][1];
        piece.vertices[k].uv = o.uv + tu * st[k][0] + tv * st[k][1];
    }
    AppendInstance(piece, inst, false, eye, prelit);
}

}  // namespace engine
