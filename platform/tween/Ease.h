#pragma once
// Easing functions of the tweening facility: a tween's linear progress 0..1 mapped to eased progress.
// The numbers of the types are part of the content (editor-set fields store them).
#include <cstdint>

namespace engine {

struct Ease {
    // The third member of each family eases in and out. The names are kept as the content knows them.
    enum class Type : std::int32_t {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int kTypeCount = 31;

    // Eased progress for t in 0..1 (clamped). Exactly 0 at t = 0 and exactly 1 at t = 1.
    // An unknown number (a corrupt editor value) eases linearly.
    static float Interpolate(float t, Type type);
    static const char* Name(Type type);
};

}  // namespace engine
