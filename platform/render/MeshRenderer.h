#pragma once
// Draws meshes at its object's transform. One mesh by default; a model is several parts, each
// a mesh with a local pose drawn with one of the renderer's material slots.
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    struct Part {
        const Mesh* mesh = nullptr;
        Matrix4x4 local{1.0f};
        int slot = 0;
    };

    void SetMesh(const Mesh* mesh);
    const Mesh* GetMesh() const { return parts.empty() ? nullptr : parts[0].mesh; }
    void SetPrimitive(PrimitiveType type) { SetMesh(&Mesh::Primitive(type)); }
    // Adds a part of a composed model; returns its index.
    int AddPart(const Mesh* mesh, const Matrix4x4& local, int slot = 0);
    const std::vector<Part>& Parts() const { return parts; }

    Bounds WorldBounds() const override;
    const Bounds& LocalBounds() const { return localBounds; }

private:
    std::vector<Part> parts;
    Bounds localBounds;
    void UpdateLocalBounds();
};

// The skinned variant the game's characters use: drawn like a mesh renderer (no bones here).
class SkinnedMeshRenderer final : public MeshRenderer {};

}  // namespace engine
