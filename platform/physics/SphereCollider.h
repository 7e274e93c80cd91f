#pragma once
// A sphere; its radius is scaled by the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius = 0.5f;
};

}  // namespace engine
