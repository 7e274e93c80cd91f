#pragma once
// What a collision callback is told: the other side, where the two touched and how hard.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // This side's velocity minus the other's, taken just before the step in which they met,
    // so that it measures the impact rather than the resolved rest.
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    float RelativeSpeed() const { return Vec3::Magnitude(relativeVelocity); }
    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
