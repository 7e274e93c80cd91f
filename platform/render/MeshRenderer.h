#pragma once
// Draws meshes at its object's transform. One mesh by default; a model is several parts, each
// a mesh with a local pose drawn with one of the renderer's material slots.
#include <cstddef>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"

namespace engine {

class GameObject;
class SkinnedMeshRenderer;

class MeshRenderer : public Renderer {
public:
    struct Part {
        const Mesh* mesh = nullptr;
        Matrix4x4 local{1.0f};
        int slot = 0;
        int bone = -1;  // skinned renderers: the index of the bone it follows; -1 the renderer's object
    };

    void SetMesh(const Mesh* mesh);
    const Mesh* GetMesh() const { return parts.empty() ? nullptr : parts[0].mesh; }
    void SetPrimitive(PrimitiveType type) { SetMesh(&Mesh::Primitive(type)); }
    // Adds a part of a composed model; returns its index.
    int AddPart(const Mesh* mesh, const Matrix4x4& local, int slot = 0);
    const std::vector<Part>& Parts() const { return parts; }

    Bounds WorldBounds() const override;
    const Bounds& LocalBounds() const { return localBounds; }
    // Null for a plain mesh renderer: the collector draws a skinned one's parts on its bones.
    const SkinnedMeshRenderer* AsSkinned() const { return skinned; }

protected:
    std::vector<Part> parts;
    const SkinnedMeshRenderer* skinned = nullptr;

private:
    Bounds localBounds;
    void UpdateLocalBounds();
};

// The skinned variant the game's characters use. Each part is rigid and may follow one bone of
// the skeleton (posed in that bone's space), so a mesh made for a skeleton moves with whichever
// body hands it its bones: clothes take the body's bone list and are posed by its rig.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    SkinnedMeshRenderer() { skinned = this; }

    // The skeleton's objects; a part's `bone` indexes this list.
    std::vector<Ref<GameObject>> bones;
    // The skeleton's top bone, handed on with the list.
    Ref<GameObject> rootBone;

    // Adds a part posed in the space of bones[bone]; returns its index.
    int AddBonePart(const Mesh* mesh, const Matrix4x4& local, int slot, int bone);
    // Where a part is drawn: its bone's pose, or `model` (the renderer's own) when the part follows
    // no bone or its bone is missing or gone, times the part's local pose.
    Matrix4x4 PartToWorld(const Part& part, const Matrix4x4& model) const;
    Bounds WorldBounds() const override;
};

}  // namespace engine
