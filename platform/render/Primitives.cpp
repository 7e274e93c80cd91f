/*
 * Builds one GameObject per shape: Create adds a MeshRenderer with the shared primitive mesh, and
 * AddPart goes through Create before setting the pose.
 */
#include "platform/render/Primitives.h"

#include "platform/scene/GameObject.h"

namespace engine::Primitives {

const char* Name(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
    }
    return "Primitive";
}

GameObject* Create(PrimitiveType type, std::string name, MaterialPtr material, Transform* parent) {
    // AddPart passes an empty name, so its children are called after their shape, such as "Cube".
    GameObject* go = GameObject::Create(name.empty() ? Name(type) : std::move(name), parent);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetPrimitive(type);
    // Null leaves the renderer with the material it already has.
    if (material) r->SetSharedMaterial(std::move(material));
    return go;
}

GameObject* AddPart(Transform* parent, PrimitiveType type, const Vector3& localPosition, const Vector3& localScale,
                    MaterialPtr material, const Vector3& localEuler) {
    GameObject* go = Create(type, "", std::move(material), parent);
    // The object already has its parent, so the pose is relative to it.
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(localScale);
    go->transform()->SetLocalEulerAngles(localEuler);
    return go;
}

}  // namespace engine::Primitives
