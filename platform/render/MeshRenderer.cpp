/*
 * Holds the mesh parts and one local box around them, refreshed whenever the list changes, so that
 * WorldBounds only has to transform that box.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Transform.h"

namespace engine {

void MeshRenderer::SetMesh(const Mesh* mesh) {
    // Null leaves no parts, and RenderCollector skips such a renderer.
    parts.clear();
    if (mesh) parts.push_back({mesh, Matrix4x4(1.0f), 0});
    UpdateLocalBounds();
}

int MeshRenderer::AddPart(const Mesh* mesh, const Matrix4x4& local, int slot) {
    if (!mesh) return -1;
    parts.push_back({mesh, local, slot});
    UpdateLocalBounds();
    return static_cast<int>(parts.size()) - 1;
}

void MeshRenderer::UpdateLocalBounds() {
    if (parts.empty()) {
        localBounds = {};
        return;
    }
    // Inverted infinities let the first part set both corners.
    Vector3 lo(Mathf::Infinity), hi(-Mathf::Infinity);
    for (const auto& p : parts) {
        const Bounds b = TransformBounds(p.mesh->bounds, p.local);
        lo = glm::min(lo, b.center - b.extents);
        hi = glm::max(hi, b.center + b.extents);
    }
    localBounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Bounds MeshRenderer::WorldBounds() const { return TransformBounds(localBounds, transform()->LocalToWorldMatrix()); }

}  // namespace engine
