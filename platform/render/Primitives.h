#pragma once
// Building visible objects from primitive shapes: one shape per object, or a model of several
// shapes under one object, each part with its own pose and colour.
#include <string>

#include "platform/render/MeshRenderer.h"

namespace engine {

class GameObject;
class Transform;

namespace Primitives {

// A new object with a mesh renderer of the shape and the material (a flat grey when null).
GameObject* Create(PrimitiveType type, std::string name = "", MaterialPtr material = nullptr,
                   Transform* parent = nullptr);
// A child object holding one shape, placed in the parent's space.
GameObject* AddPart(Transform* parent, PrimitiveType type, const Vector3& localPosition,
                    const Vector3& localScale, MaterialPtr material, const Vector3& localEuler = Vec3::zero);
const char* Name(PrimitiveType type);

}  // namespace Primitives
}  // namespace engine
