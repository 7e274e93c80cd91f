#pragma once
// Marks how an object under a navigation surface takes part in its build. Colliders (box, mesh,
// sphere, capsule) are sources on their own; this component changes how, or adds a box where
// there is no collider.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class NavMeshSource : public Component {
public:
    bool ignoreFromBuild = false;  // leave this object (not its children) out
    bool walkable = true;          // false: it only blocks, nothing on it is walkable
    // Without a collider on the object, this box (local space) is the object's geometry.
    bool useBox = false;
    Vector3 center{0.0f};
    Vector3 size{1.0f};
};

}  // namespace engine
