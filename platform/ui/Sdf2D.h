/*
 * Measures how far a point lies from a circle, rounded box, thick segment or polygon; the sign
 * tells inside from outside, and the size serves soft edges and rims.
 */
#pragma once
// Signed distances of flat shapes (negative inside), for pictures drawn on the CPU: sprites,
// icons. Units are the caller's.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace engine::ui::sdf {

inline float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}
// Shrinking `half` by the radius before rounding keeps the outer extent at `half`, so the radius
// must not exceed either half size.
inline float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - c) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = Mathf::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}
// Needs a vertex and no equal neighbours, since edge lengths divide. Crossed edges flip the sign,
// so either winding works.
inline float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * Mathf::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    return s * std::sqrt(d);
}
// Turns the point clockwise, so a shape sampled through it appears turned counter-clockwise.
inline Vector2 Rotate(Vector2 p, float degrees) {
    const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

}  // namespace engine::ui::sdf
