/*
 * Runs a controller's move through PhysicsWorld and derives velocity from the distance really
 * covered, so a blocked move reads slower than asked; a move below minMoveDistance changes nothing
 * and returns the last flags.
 */
#include "platform/physics/CharacterController.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace engine {

int CharacterController::Move(const Vector3& motion) {
    if (Vec3::Magnitude(motion) < minMoveDistance) return flags;
    const Vector3 before = transform()->Position();
    bool g = false;
    flags = PhysicsWorld::Instance().MoveController(this, motion, g);
    grounded = g;
    const float dt = Time::inFixedTimeStep ? Time::fixedDeltaTime : Time::deltaTime;
    lastVelocity = dt > 0.0f ? (transform()->Position() - before) / dt : Vector3(0.0f);
    return flags;
}

}  // namespace engine
