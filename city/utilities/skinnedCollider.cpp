/*
 * Merges the skinned mesh's parts into one mesh in this object's local space, then gives its
 * points and indices to a new MeshCollider. The skinned renderer is read only during Start, which
 * is why it can be destroyed afterwards; later movement of the bones does not reach the collider.
 */
#include "city/utilities/skinnedCollider.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

void skinnedCollider::Start() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
    SkinnedMeshRenderer* smr = skinnedMeshRenderer.Get();
    if (!smr) {
        Log::Warning("[skinnedCollider]: \"" + gameObject()->Name() + "\" has no skinned mesh to bake");
        return;
    }
    // The pose in this object's space: each part where it is drawn now (on its bone, or on the
    // renderer's object), brought under this one.
    const Matrix4x4 worldToHere = transform()->WorldToLocalMatrix();
    const Matrix4x4 model = smr->transform()->LocalToWorldMatrix();
    bakedMesh = std::make_shared<Mesh>();
    for (const MeshRenderer::Part& part : smr->Parts()) {
        if (!part.mesh) continue;
        const Matrix4x4 m = worldToHere * smr->PartToWorld(part, model);
        // The inverse transpose keeps normals at right angles to the surface under uneven scale:
        // scaled by 2 along x, the direction (1, 1, 0) becomes (0.5, 1, 0) before it is
        // normalized.
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        // Each part's indices count from its own first vertex, so they are shifted by the vertices
        // already merged: after a part of 100, index 0 becomes 100.
        const auto first = static_cast<std::uint32_t>(bakedMesh->vertices.size());
        for (const Vertex& v : part.mesh->vertices)
            bakedMesh->vertices.push_back(
                {Vector3(m * Vector4(v.position, 1.0f)), Vec3::Normalize(n * v.normal), v.uv});
        for (std::uint32_t i : part.mesh->indices) bakedMesh->indices.push_back(first + i);
    }
    bakedMesh->RecalculateBounds();
    std::vector<Vector3> points;
    points.reserve(bakedMesh->vertices.size());
    for (const Vertex& v : bakedMesh->vertices) points.push_back(v.position);
    gameObject()->AddComponent<MeshCollider>()->SetMesh(std::move(points), bakedMesh->indices);
    if (invisibleCollider) {
        Destroy(smr);
        // Destruction is deferred, so the reference is dropped here rather than left on a renderer
        // about to go.
        skinnedMeshRenderer.Reset();
    }
}
