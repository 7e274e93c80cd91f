/*
 * Keeps a renderer's list of mesh parts and works out the boxes that enclose them. Each change to
 * the list through SetMesh or AddPart rebuilds a cached local box, which the plain WorldBounds
 * only has to transform. A skinned renderer with bones bypasses that cache and places each part
 * through PartToWorld on every call.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

void MeshRenderer::SetMesh(const Mesh* mesh) {
    parts.clear();
    if (mesh) parts.push_back({mesh, Matrix4x4(1.0f), 0});
    UpdateLocalBounds();
}

int MeshRenderer::AddPart(const Mesh* mesh, const Matrix4x4& local, int slot) {
    // Refusing null here lets the bounds loops dereference every part's mesh unchecked.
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
    Vector3 lo(Mathf::Infinity), hi(-Mathf::Infinity);
    for (const auto& p : parts) {
        const Bounds b = TransformBounds(p.mesh->bounds, p.local);
        lo = glm::min(lo, b.center - b.extents);
        hi = glm::max(hi, b.center + b.extents);
    }
    // Boxes spanning -0.5..0.5 and 1.5..2.5 on x give centre 1 and half size 1.5.
    localBounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Bounds MeshRenderer::WorldBounds() const { return TransformBounds(localBounds, transform()->LocalToWorldMatrix()); }

int SkinnedMeshRenderer::AddBonePart(const Mesh* mesh, const Matrix4x4& local, int slot, int bone) {
    const int index = AddPart(mesh, local, slot);
    if (index >= 0) parts[static_cast<std::size_t>(index)].bone = bone;
    return index;
}

Matrix4x4 SkinnedMeshRenderer::PartToWorld(const Part& part, const Matrix4x4& model) const {
    // AddBonePart stores the index unchecked, so its range is tested here against the current
    // list.
    if (part.bone >= 0 && static_cast<std::size_t>(part.bone) < bones.size())
        if (const GameObject* b = bones[static_cast<std::size_t>(part.bone)].Get())
            return b->transform()->LocalToWorldMatrix() * part.local;
    return model * part.local;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (bones.empty()) return MeshRenderer::WorldBounds();
    // Bones move every frame: the box is gathered from where the parts are now.
    const Matrix4x4 model = transform()->LocalToWorldMatrix();
    Vector3 lo(Mathf::Infinity), hi(-Mathf::Infinity);
    for (const Part& p : parts) {
        const Bounds b = TransformBounds(p.mesh->bounds, PartToWorld(p, model));
        lo = glm::min(lo, b.center - b.extents);
        hi = glm::max(hi, b.center + b.extents);
    }
    // With no parts, lo and hi are still opposite infinities, whose sum is NaN; a point at the
    // object's position is returned instead.
    if (parts.empty()) return {Vector3(model[3]), Vector3(0.0f)};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
