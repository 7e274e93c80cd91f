#pragma once
// An oriented box, `size` being its full extents in the object's local space.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vector3 size{1.0f};
};

}  // namespace engine
