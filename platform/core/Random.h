#pragma once
// Seeded random source. Integer ranges exclude their upper end; float ranges include both ends.
// The same seed gives the same sequence on every machine: headless runs rely on it.
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // [0, 1] inclusive.
    float Value();
    // [min, max) for integers; returns min when the range is empty.
    int Range(int min, int max);
    // [min, max] for floats.
    float Range(float min, float max);
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

private:
    std::uint32_t s[4];
};

// The game-wide source, seeded from the command line.
class Random {
public:
    static void InitState(std::uint64_t seed) { Global().Seed(seed); }
    static float value() { return Global().Value(); }
    static int Range(int min, int max) { return Global().Range(min, max); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static Vector3 insideUnitSphere() { return Global().InsideUnitSphere(); }
    static Vector2 insideUnitCircle() { return Global().InsideUnitCircle(); }
    static Vector3 onUnitSphere() { return Global().OnUnitSphere(); }
    static RandomSource& Global();
};

}  // namespace engine
