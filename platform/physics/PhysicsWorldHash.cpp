// A digest of the simulation for determinism checks: every body's pose and velocity, bit for bit.
#include "platform/core/StateDigest.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

std::uint64_t PhysicsWorld::StateHash() const {
    StateDigest digest;
    for (const auto& b : impl->bodies) {
        if (!b->body) continue;
        const btTransform& t = b->body->getWorldTransform();
        for (int i = 0; i < 3; ++i) digest.Add(t.getOrigin()[i]);
        const btQuaternion q = t.getRotation();
        digest.Add(q.x()), digest.Add(q.y()), digest.Add(q.z()), digest.Add(q.w());
        for (int i = 0; i < 3; ++i) digest.Add(b->body->getLinearVelocity()[i]);
    }
    return digest.Value();
}

}  // namespace engine
