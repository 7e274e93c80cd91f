/*
 * Maps linear progress to eased progress, one formula per curve type. Interpolate settles both
 * ends and NaN first, so the formulas only meet t strictly between 0 and 1. The power and bounce
 * families share helpers, while the others are written out in their cases. Back and elastic curves
 * leave the range 0..1 on the way, so callers must not assume a bounded result.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// With this factor BackIn dips to about -0.1 near t = 0.42 before it rises.
constexpr float kBack = 1.70158f;
// The two-sided curve halves its output, so it needs a larger factor, about 2.595, to reach the
// same dip of about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1. The first climbs to 1 at t = 1/2.75; each later one is shifted to
// its own low point, 0.75, 0.9375 and 0.984375, so the bounces get smaller. For t = 0.5 the second
// applies: the shifted t is about -0.045 and the result about 0.766.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float PowIn(float t, int p) {
    float r = 1.0f;
    for (int i = 0; i < p; ++i) {
        r *= t;
    }
    return r;
}
float PowOut(float t, int p) {
    return 1.0f - PowIn(1.0f - t, p);
}
float PowInOut(float t, int p) {
    // Squeezes the in-curve into the first half and its mirror image into the second, meeting at
    // 0.5: with p = 3, t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
    return t < 0.5f ? PowIn(2.0f * t, p) * 0.5f : 1.0f - PowIn(2.0f - 2.0f * t, p) * 0.5f;
}
}  // namespace

float Ease::Interpolate(float t, Type type) {
    // Written as a negation because every comparison with NaN is false, so a plain t <= 0 would
    // let it through.
    if (!(t > 0.0f)) {
        return 0.0f;  // NaN lands here too
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (type) {
        case Type::Linear:
            return t;
        case Type::QuadIn:
            return PowIn(t, 2);
        case Type::QuadOut:
            return PowOut(t, 2);
        case Type::QuadOutIn:
            return PowInOut(t, 2);
        case Type::CubicIn:
            return PowIn(t, 3);
        case Type::CubicOut:
            return PowOut(t, 3);
        case Type::CubicInOut:
            return PowInOut(t, 3);
        case Type::QuartIn:
            return PowIn(t, 4);
        case Type::QuartOut:
            return PowOut(t, 4);
        case Type::QuartInOut:
            return PowInOut(t, 4);
        case Type::QuintIn:
            return PowIn(t, 5);
        case Type::QuintOut:
            return PowOut(t, 5);
        case Type::QuintInOut:
            return PowInOut(t, 5);
        case Type::SineIn:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Type::SineOut:
            return std::sin(t * kPi * 0.5f);
        case Type::SineInOut:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Type::CircIn:
            // The early returns keep t inside 0..1, so the roots in the circular cases do not get
            // a negative argument.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Type::CircOut:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Type::CircInOut:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
        case Type::ExpoIn:
            // Near t = 0 this still gives about 0.001, so the exact 0 comes from the early return;
            // ExpoOut relies on the other one for its exact 1.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Type::ExpoOut:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Type::ExpoInOut:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, 10.0f - 20.0f * t)) * 0.5f;
        case Type::ElasticIn:
            // The swing repeats every 0.3 of t while its size doubles every 0.1, so most of the
            // movement comes near the end.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case Type::ElasticOut:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Type::ElastinInOut: {
            const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) * 0.5f
                            : std::pow(2.0f, 10.0f - 20.0f * t) * s * 0.5f + 1.0f;
        }
        case Type::BackIn:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Type::BackOut: {
            // Here u runs from -1 to 0, which makes this the mirror image of BackIn, with a peak
            // of about 1.1 near t = 0.58.
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Type::BackInOut: {
            const float u = 2.0f * t;
            if (t < 0.5f) {
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            }
            const float v = u - 2.0f;
            return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) * 0.5f;
        }
        case Type::BounceIn:
            // Flipping both time and value turns the out-curve into the in-curve, so the bounces
            // come first.
            return 1.0f - BounceOut(1.0f - t);
        case Type::BounceOut:
            return BounceOut(t);
        case Type::BounceInOut:
            // Each half runs a whole bounce curve at double speed and half height: t = 0.25 uses
            // BounceOut(0.5), about 0.766, and gives about 0.117.
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + BounceOut(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a number that matches no enumerator, since each case returns.
    return t;
}

const char* Ease::Name(Type type) {
    // Indexed by the type's number, so the order must follow the enum. Raising kTypeCount without
    // adding a name would leave a null pointer at the end.
    static const char* const names[kTypeCount] = {
        "Linear",    "QuadIn",    "QuadOut",    "QuadOutIn",    "CubicIn",   "CubicOut",   "CubicInOut",
        "QuartIn",   "QuartOut",  "QuartInOut", "QuintIn",      "QuintOut",  "QuintInOut", "SineIn",
        "SineOut",   "SineInOut", "CircIn",     "CircOut",      "CircInOut", "ExpoIn",     "ExpoOut",
        "ExpoInOut", "ElasticIn", "ElasticOut", "ElastinInOut", "BackIn",    "BackOut",    "BackInOut",
        "BounceIn",  "BounceOut", "BounceInOut"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeCount ? names[i] : "Unknown";
}

}  // namespace engine
