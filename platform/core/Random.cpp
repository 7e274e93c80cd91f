/*
 * A seeded generator whose state is four words: Seed spreads one number over them, and the other
 * draws go through NextU32 and so advance one sequence. How many words a draw uses can vary, as
 * the integer range and the sphere and circle draws repeat until a sample fits. Random forwards to
 * one shared source.
 */
#include "platform/core/Random.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
inline std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
    // With all four words 0 the generator would return 0 forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint32_t RandomSource::NextU32() {  // xoshiro128**
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float RandomSource::Value() {
    // 24 bits over [0, 2^24] so that both ends can come up.
    const std::uint32_t v = NextU32() % ((1u << 24) + 1u);
    return static_cast<float>(v) / static_cast<float>(1u << 24);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 10, 2^32 leaves a remainder of 6, so the top 6 values are drawn again. The
    // 64-bit types hold even the span from INT_MIN to INT_MAX.
    std::uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sq = glm::dot(p, p);
        // Points within 0.01 of the centre are dropped, as scaling them up would magnify their
        // rounding.
        if (sq > 1e-4f) return p / std::sqrt(sq);
    }
}

RandomSource& Random::Global() {
    // Until InitState runs, the sequence is that of seed 1.
    static RandomSource source(1);
    return source;
}

}  // namespace engine
