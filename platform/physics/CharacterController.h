#pragma once
// A capsule moved by its owner with Move(): it slides along what it hits and never pushes
// bodies. Gravity is the owner's business, as is any jumping. It is a collider, so triggers see it.
#include <cstdint>

#include "platform/physics/Collider.h"

namespace engine {

namespace CollisionFlags {
inline constexpr int None = 0, Sides = 1, Above = 2, Below = 4;
}

class CharacterController : public Collider {
public:
    CharacterController() : Collider(Kind::Controller) {}

    float radius = 0.5f;
    float height = 2.0f;
    float skinWidth = 0.08f;
    float slopeLimit = 45.0f;      // degrees; steeper ground counts as a wall
    float minMoveDistance = 0.0f;  // shorter moves are ignored

    // Moves by motion (world units), sliding along colliders; returns CollisionFlags bits.
    int Move(const Vector3& motion);
    // Touched walkable ground during the last Move.
    bool isGrounded() const { return grounded; }
    // Displacement of the last Move divided by the frame time it ran in.
    Vector3 velocity() const { return lastVelocity; }
    int collisionFlags() const { return flags; }

private:
    bool grounded = false;
    int flags = CollisionFlags::None;
    Vector3 lastVelocity{0.0f};
};

}  // namespace engine
