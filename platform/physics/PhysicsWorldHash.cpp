// A digest of the simulation for determinism checks: every body's pose and velocity, bit for bit.
#include <cstring>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

std::uint64_t PhysicsWorld::StateHash() const {
    // FNV-1a over the bytes of each float, in the bodies' registration order.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        for (int i = 0; i < 4; ++i) {
            h ^= (u >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    for (const auto& b : impl->bodies) {
        if (!b->body) continue;
        const btTransform& t = b->body->getWorldTransform();
        for (int i = 0; i < 3; ++i) mix(t.getOrigin()[i]);
        const btQuaternion q = t.getRotation();
        mix(q.x()), mix(q.y()), mix(q.z()), mix(q.w());
        for (int i = 0; i < 3; ++i) mix(b->body->getLinearVelocity()[i]);
    }
    return h;
}

}  // namespace engine
