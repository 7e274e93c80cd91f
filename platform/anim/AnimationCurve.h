#pragma once
// A curve of keyframes with Hermite tangents, evaluated between its first and last key
// (clamped outside). Used for custom tween easing and for animation clips.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: a smooth S from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Keeps the keys sorted by time; a key at an existing time replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void Clear() { keys.clear(); }
    // Room for this many keys, so that copying a curve of up to that length in allocates nothing.
    void Reserve(int count) { keys.reserve(static_cast<std::size_t>(count > 0 ? count : 0)); }
    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }

    // An empty curve reads 0; a single key reads its value everywhere.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys;
};

}  // namespace engine
