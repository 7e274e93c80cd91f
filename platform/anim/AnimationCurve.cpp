/*
 * Stores keyframes in time order and reads a smooth value between them. The constructor and the
 * factories pass their keys through AddKey, which keeps times finite, sorted and unique. Evaluate
 * relies on that order to find the two keys around a time by binary search, and on the uniqueness
 * to divide by the distance between them.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) {
    for (const Keyframe& k : list) {
        AddKey(k);
    }
}

// Equal slopes at both ends turn the Hermite blend into a straight line: from (0, 0) to (2, 10)
// the slope is 5 and time 1 reads 5. With equal times the slope is 0 to avoid dividing by zero,
// and the second key replaces the first.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
        return -1;  // a corrupt key would poison every read
    }
    auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys.insert(it, key);
    }
    return static_cast<int>(it - keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also ends here and reads the first value.
    if (keys.size() == 1 || !(time > keys.front().time)) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    // Cubic Hermite basis; tangents are slopes per unit of time, so they scale by the span.
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // AddKey checks only time and value, so an infinite tangent can be stored; it holds the left
    // value until the next key's time.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;  // stepped key
    }
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
