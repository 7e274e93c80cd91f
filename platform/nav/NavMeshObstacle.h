#pragma once
// A box that the navigation surface carves out of the walkable area when it is built (plus the
// agent radius). Moving it takes effect at the next build.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class NavMeshObstacle : public Component {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};  // local space, before the object's scale
};

}  // namespace engine
