// Baking the frame's batches into one vertex stream: which batches share a draw, in which order
// their instances go, which point lights each run needs, and when last frame's bake still holds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// A quad laid out as primitives build it (corners at (0,0), (1,0), (1,1), (0,1) of its sides):
// its pieces are found by interpolating its corners.
bool IsQuad(const Mesh& m) {
    if (m.vertices.size() != 4 || m.indices.size() != 6) return false;
    const Vector3 a = m.vertices[2].position - m.vertices[1].position, b = m.vertices[3].position - m.vertices[0].position;
    return Vec3::SqrMagnitude(a - b) <= 1e-8f * (Vec3::SqrMagnitude(a) + 1.0f);
}

// Which of the frame's point lights (of those in `candidates`) reach a box.
std::uint32_t LightsReaching(const RenderFrame& f, std::uint32_t candidates, const Vector3& center, const Vector3& extents) {
    std::uint32_t lights = 0;
    for (std::size_t l = 0; l < f.pointLights.size() && l < 32; ++l) {
        if (!(candidates & (1u << l))) continue;
        const PointLightData& pl = f.pointLights[l];
        const Vector3 gap = glm::max(glm::abs(pl.position - center) - extents, Vector3(0.0f));
        if (Vec3::SqrMagnitude(gap) < pl.range * pl.range) lights |= 1u << l;
    }
    return lights;
}

// Every point light of the frame the mesh shader can take, a bit each.
std::uint32_t AllLights(const RenderFrame& f) {
    const std::size_t lightCount = std::min<std::size_t>(f.pointLights.size(), RenderFrame::kMaxPointLights);
    return (1u << lightCount) - 1u;
}

bool SameBatch(const DrawBatch& a, const DrawBatch& b) {
    return a.mesh == b.mesh && a.meshId == b.meshId && a.texture == b.texture && a.textureId == b.textureId &&
           a.transparent == b.transparent && a.lit == b.lit && a.castsShadows == b.castsShadows &&
           a.instances.size() == b.instances.size() &&
           std::memcmp(a.instances.data(), b.instances.data(), a.instances.size() * sizeof(InstanceData)) == 0;
}

}  // namespace

void GLRenderer::InitBakeBuffers() {
    // Two sets of buffers, baked into by turns: a set is refilled in place while the GPU may
    // still read the other, and no frame's bake allocates (and faults in) fresh memory.
    for (int i = 0; i < 2; ++i) {
        BufferSet& b = sets[i];
        glGenVertexArrays(1, &b.mergedVao);
        glGenBuffers(1, &b.mergedVbo);
        glGenBuffers(1, &b.mergedEbo);
        glBindVertexArray(b.mergedVao);
        glBindBuffer(GL_ARRAY_BUFFER, b.mergedVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.mergedEbo);
        const GLsizei stride = sizeof(MergedVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, color)));
        glGenVertexArrays(1, &b.shadowVao);
        glGenBuffers(1, &b.shadowVbo);
        glBindVertexArray(b.shadowVao);
        glBindBuffer(GL_ARRAY_BUFFER, b.shadowVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), reinterpret_cast<void*>(0));
    }
    glBindVertexArray(0);
}

bool GLRenderer::SameAsLastMerge(const RenderFrame& f) const {
    if (!mergedValid || f.cameraPosition != mergedEye || f.shadows != mergedShadows ||
        f.batches.size() != mergedFrom.size() || IsPerspective(f) != mergedPerspective)
        return false;
    if (f.sunDirection != sunDirection || SunLight(f) != sunLight || Vector3(f.ambient) != ambientLight) return false;
    if (f.shadows && f.shadowPlaneY != mergedPlane) return false;
    // Which lights reach which instances was settled when baking.
    if (f.pointLights.size() != mergedLights.size()) return false;
    for (std::size_t i = 0; i < mergedLights.size(); ++i)
        if (Vector4(f.pointLights[i].position, f.pointLights[i].range) != mergedLights[i]) return false;
    for (std::size_t i = 0; i < f.batches.size(); ++i)
        if (!SameBatch(f.batches[i], mergedFrom[i])) return false;
    return true;
}

void GLRenderer::RememberMergeInputs(const RenderFrame& f) {
    mergedFrom = f.batches;
    mergedEye = f.cameraPosition;
    mergedPerspective = IsPerspective(f);
    mergedShadows = f.shadows;
    sunDirection = f.sunDirection;
    sunLight = SunLight(f);
    ambientLight = Vector3(f.ambient);
    mergedPlane = f.shadowPlaneY;
    mergedLights.clear();
    for (const PointLightData& l : f.pointLights) mergedLights.push_back(Vector4(l.position, l.range));
    mergedValid = true;
}

void GLRenderer::MergeBatches(const RenderFrame& f) {
    RememberMergeInputs(f);
    mergedVertices.clear();
    mergedIndices.clear();
    shadowVertices.clear();
    ranges.clear();
    GroupBatches(f);
    for (std::size_t g : groupOrder) {
        CollectInstanceRefs(f, g);
        AppendRanges(f, f.batches[groupLeaders[g]]);
    }
    BakeShadows(f);
    UploadBake();
}

void GLRenderer::GroupBatches(const RenderFrame& f) {
    // Batches drawn with the same state become one range whose instances are in one order
    // across meshes: opaque near to far (what is in front hides the rest before it is shaded),
    // see-through far to near. Opaque shapes go first and flat floors after them, so that
    // hidden floor pixels fail the depth test before they are shaded.
    const auto sameState = [](const DrawBatch& a, const DrawBatch& b) {
        return a.transparent == b.transparent && a.lit == b.lit && a.texture == b.texture && IsFlat(a) == IsFlat(b);
    };
    groupOf.assign(f.batches.size(), -1);
    groupLeaders.clear();
    for (std::size_t i = 0; i < f.batches.size(); ++i) {
        const DrawBatch& b = f.batches[i];
        if (!b.mesh || b.instances.empty()) continue;
        for (std::size_t g = 0; g < groupLeaders.size() && groupOf[i] < 0; ++g)
            if (sameState(f.batches[groupLeaders[g]], b)) groupOf[i] = static_cast<int>(g);
        if (groupOf[i] < 0) {
            groupOf[i] = static_cast<int>(groupLeaders.size());
            groupLeaders.push_back(i);
        }
    }
    const auto rank = [&](std::size_t g) {
        const DrawBatch& b = f.batches[groupLeaders[g]];
        return b.transparent ? 2 : IsFlat(b) ? 1 : 0;
    };
    groupOrder.resize(groupLeaders.size());
    for (std::size_t g = 0; g < groupOrder.size(); ++g) groupOrder[g] = g;
    std::stable_sort(groupOrder.begin(), groupOrder.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
}

void GLRenderer::CollectInstanceRefs(const RenderFrame& f, std::size_t group) {
    const DrawBatch& lead = f.batches[groupLeaders[group]];
    const Vector3 cp = f.cameraPosition;
    const bool perspective = IsPerspective(f);
    const std::uint32_t allLights = AllLights(f);
    // Opaque instances are drawn in runs by the point lights within their reach: a light
    // adds exactly nothing beyond its range, and each one costs on every pixel shaded.
    // See-through ones keep all lights so their far-to-near order stays whole.
    const bool split = lead.lit && !lead.transparent && allLights != 0;
    refs.clear();
    for (std::size_t i = 0; i < f.batches.size(); ++i) {
        if (groupOf[i] != static_cast<int>(group)) continue;
        const DrawBatch& b = f.batches[i];
        for (std::size_t k = 0; k < b.instances.size(); ++k) {
            const Matrix4x4& m = b.instances[k].model;
            const float d = Vec3::SqrMagnitude(Vector3(m[3]) - cp);
            std::uint32_t lights = lead.lit ? allLights : 0u;
            if (split) {
                const Bounds wb = TransformBounds(b.mesh->bounds, m);
                lights = LightsReaching(f, allLights, wb.center, wb.extents);
                // A floor much larger than the lights' reach is cut into pieces, each shaded
                // with only the lights that reach it: most of it then needs none.
                if (lights != 0 && IsFlat(b) && IsQuad(*b.mesh) && SplitQuad(f, *b.mesh, m, lights, perspective, cp, i, k))
                    continue;
            }
            // Flat-faced shapes that no point light reaches take their light with the colour.
            if (lead.lit && !lead.transparent && lights == 0 && Faceted(*b.mesh)) lights = kPrelit;
            refs.push_back({lead.transparent ? -d : d, lights, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(k)});
        }
    }
}

bool GLRenderer::SplitQuad(const RenderFrame& f, const Mesh& quad, const Matrix4x4& model, std::uint32_t lights,
                           bool perspective, const Vector3& eye, std::size_t batch, std::size_t instance) {
    const Vector3 c0 = Vector3(model * Vector4(quad.vertices[0].position, 1.0f));
    const Vector3 eu = Vector3(model * Vector4(quad.vertices[1].position, 1.0f)) - c0;
    const Vector3 ev = Vector3(model * Vector4(quad.vertices[3].position, 1.0f)) - c0;
    // Pieces of half the shortest reach keep the lit parts close around each light.
    float reach = 1e30f;
    for (std::size_t l = 0; l < f.pointLights.size() && l < 32; ++l)
        if (lights & (1u << l)) reach = std::min(reach, f.pointLights[l].range);
    const float side = std::max(reach * 0.5f, 1e-3f);
    const auto pieces = [&](const Vector3& edge) {
        return static_cast<std::uint32_t>(std::clamp(std::ceil(Vec3::Magnitude(edge) / side), 1.0f, 32.0f));
    };
    const std::uint32_t nu = pieces(eu), nv = pieces(ev);
    if (nu * nv < 4) return false;
    if (perspective) {
        // Facing away: nothing of it would be kept whole, and nothing is kept in pieces.
        const Vector3 local = Vector3(glm::inverse(model) * Vector4(eye, 1.0f));
        const Vector4& pl = FacePlanes(quad)[0];
        if (pl.x * local.x + pl.y * local.y + pl.z * local.z - pl.w > 1e-4f * (std::fabs(pl.w) + 1.0f)) return true;
    }
    for (std::uint32_t iv = 0; iv < nv; ++iv)
        for (std::uint32_t iu = 0; iu < nu; ++iu) {
            const float s0 = static_cast<float>(iu) / static_cast<float>(nu), s1 = static_cast<float>(iu + 1) / static_cast<float>(nu);
            const float t0 = static_cast<float>(iv) / static_cast<float>(nv), t1 = static_cast<float>(iv + 1) / static_cast<float>(nv);
            const Vector3 a = c0 + eu * s0 + ev * t0, b = c0 + eu * s1 + ev * t0, c = c0 + eu * s1 + ev * t1,
                          d = c0 + eu * s0 + ev * t1;
            const Vector3 lo = glm::min(glm::min(a, b), glm::min(c, d)), hi = glm::max(glm::max(a, b), glm::max(c, d));
            const Vector3 center = (lo + hi) * 0.5f;
            const std::uint32_t reached = LightsReaching(f, lights, center, (hi - lo) * 0.5f);
            refs.push_back({Vec3::SqrMagnitude(center - eye), reached ? reached : kPrelit, static_cast<std::uint32_t>(batch),
                            static_cast<std::uint32_t>(instance), iu | (iv << 8) | (nu << 16) | (nv << 24)});
        }
    return true;
}

void GLRenderer::AppendRanges(const RenderFrame& f, const DrawBatch& lead) {
    const Vector3 cp = f.cameraPosition;
    const bool perspective = IsPerspective(f);
    std::stable_sort(refs.begin(), refs.end(), [](const InstanceRef& a, const InstanceRef& b) {
        return a.lights != b.lights ? a.lights < b.lights : a.key < b.key;
    });
    for (std::size_t start = 0; start < refs.size();) {
        Range r;
        r.firstIndex = mergedIndices.size();
        r.lit = lead.lit;
        r.transparent = lead.transparent;
        r.texture = lead.texture;
        r.prelit = refs[start].lights == kPrelit;
        r.lights = r.prelit ? 0u : refs[start].lights;
        std::size_t end = start;
        for (; end < refs.size() && refs[end].lights == refs[start].lights; ++end) {
            const DrawBatch& b = f.batches[refs[end].batch];
            const InstanceData& inst = b.instances[refs[end].instance];
            if (refs[end].cell) AppendCell(*b.mesh, inst, refs[end].cell, cp, r.prelit);
            else AppendInstance(*b.mesh, inst, perspective, cp, r.prelit);
        }
        r.count = mergedIndices.size() - r.firstIndex;
        ranges.push_back(r);
        start = end;
    }
}

void GLRenderer::UploadBake() {
    current = 1 - current;
    BufferSet& set = sets[current];
    const auto upload = [](GLenum target, unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
        glBindBuffer(target, buffer);
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity + capacity / 2);
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    };
    glBindVertexArray(set.shadowVao);
    upload(GL_ARRAY_BUFFER, set.shadowVbo, set.shadowBytes, shadowVertices.data(), shadowVertices.size() * sizeof(Vector3));
    glBindVertexArray(set.mergedVao);
    upload(GL_ARRAY_BUFFER, set.mergedVbo, set.vertexBytes, mergedVertices.data(),
           mergedVertices.size() * sizeof(MergedVertex));
    upload(GL_ELEMENT_ARRAY_BUFFER, set.mergedEbo, set.indexBytes, mergedIndices.data(),
           mergedIndices.size() * sizeof(std::uint32_t));
}

void GLRenderer::DrawBatches(const RenderFrame& f, bool transparent) {
    glBindVertexArray(sets[current].mergedVao);
    for (const Range& r : ranges) {
        if (r.transparent != transparent || r.count == 0) continue;
        if (!UseMeshProgram(f, r.lit && !r.prelit, r.texture != nullptr, r.lights)) continue;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, r.texture ? TextureFor(*r.texture) : whiteTexture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(r.firstIndex * sizeof(std::uint32_t)));
    }
}

}  // namespace engine
