#pragma once
// A capsule along one local axis (0 x, 1 y, 2 z); height includes both caps.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace engine
