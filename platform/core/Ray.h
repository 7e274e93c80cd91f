#pragma once
// A half-line from an origin along a unit direction: what a camera casts through a screen point.
#include "platform/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Vec3::Normalize(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
