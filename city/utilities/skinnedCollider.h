#pragma once
// A still collider in the shape of a posed character: before the first frame the skinned mesh's
// pose is baked once into a mesh collider; with `invisibleCollider` the skinned mesh is removed,
// so that only the collider remains.
#include <memory>

#include "platform/core/Handle.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

class skinnedCollider : public engine::Component {
public:
    bool invisibleCollider = true;
    std::shared_ptr<engine::Mesh> bakedMesh;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    void Start() override;
};
