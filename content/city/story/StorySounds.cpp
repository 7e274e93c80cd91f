/*
 * Computes short sound effects from formulas. Each public function hands Synth a length and a
 * function of time, and Synth calls that function once per sample to fill a clip. The clip is a
 * function-local static, so it is computed on the first call and later calls share the same
 * object. Nothing here clamps a sample, so the factors in each formula set its loudness.
 */
#include "content/city/story/StorySounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace content::story {
namespace {

constexpr int kRate = 48000;
constexpr float kTwoPi = 6.2831853f;

// Calls f in sample order and threads one seed through the whole clip, so a formula may remember
// its last value and the noise repeats exactly from run to run. A length of 0.6 s gives 28800
// samples.
engine::AudioClipPtr Synth(const char* name, float seconds, const std::function<float(float t, std::uint32_t& seed)>& f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->frequency = kRate;
    const int n = static_cast<int>(seconds * static_cast<float>(kRate));
    clip->samples.resize(static_cast<std::size_t>(n));
    std::uint32_t seed = 0x5eed1234u;
    for (int i = 0; i < n; ++i) clip->samples[static_cast<std::size_t>(i)] = f(static_cast<float>(i) / kRate, seed);
    // Short fades keep both ends free of clicks.
    const int fade = std::min(n / 4, kRate / 300);
    // The ramps are 160 samples long, or a quarter of a very short clip, so the two cannot
    // overlap.
    for (int i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        clip->samples[static_cast<std::size_t>(i)] *= g;
        clip->samples[static_cast<std::size_t>(n - 1 - i)] *= g;
    }
    return clip;
}

// Steps the seed, wrapping at 32 bits, and keeps its top 24 bits, which a float holds exactly. The
// result runs from -1 up to, but not including, 1.
float Noise(std::uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

}  // namespace

engine::AudioClipPtr PhoneRing() {
    // Two bursts of a warbling double tone, as a phone rings.
    static const engine::AudioClipPtr clip = Synth("Phone Ring", 2.0f, [](float t, std::uint32_t&) {
        const float local = std::fmod(t, 1.0f);
        if (local > 0.8f || (local > 0.35f && local < 0.45f)) return 0.0f;
        const float warble = std::sin(kTwoPi * 20.0f * t) > 0.0f ? 1.0f : 0.0f;
        return 0.22f * warble * (std::sin(kTwoPi * 1200.0f * t) + std::sin(kTwoPi * 1500.0f * t));
    });
    return clip;
}

engine::AudioClipPtr TrainRumble() {
    static const engine::AudioClipPtr clip = Synth("Train Rumble", 3.0f, [](float t, std::uint32_t& s) {
        // Low-pass memory: each sample moves 2% of the way towards fresh noise, leaving the deep
        // part. It must outlive the call, hence static, and the clip is built once, so it starts
        // from 0.
        static float low = 0.0f;
        low += 0.02f * (Noise(s) - low);
        // The clack of the rail joints, twice a second.
        const float joint = std::exp(-std::fmod(t, 0.5f) * 30.0f) * std::sin(kTwoPi * 90.0f * t);
        return 0.5f * low * 6.0f + 0.25f * joint + 0.08f * std::sin(kTwoPi * 55.0f * t);
    });
    return clip;
}

engine::AudioClipPtr TrainChime() {
    static const engine::AudioClipPtr clip = Synth("Train Chime", 1.4f, [](float t, std::uint32_t&) {
        const float hz = t < 0.45f ? 659.0f : t < 0.9f ? 523.0f : 392.0f;
        return 0.3f * std::sin(kTwoPi * hz * t) * std::exp(-std::fmod(t, 0.45f) * 4.0f);
    });
    return clip;
}

engine::AudioClipPtr OwlHoot() {
    static const engine::AudioClipPtr clip = Synth("Owl Hoot", 1.3f, [](float t, std::uint32_t&) {
        const float local = t < 0.45f ? t : t - 0.55f;
        if (local < 0.0f) return 0.0f;
        const float hz = 420.0f - 60.0f * local;
        // The min holds the half sine at its end, so the second hoot, begun at 0.55 s, dies away
        // by 1.0 s and does not swell again.
        return 0.35f * std::sin(kTwoPi * hz * t) * std::sin(3.14159f * std::min(1.0f, local / 0.45f));
    });
    return clip;
}

engine::AudioClipPtr Meow() {
    static const engine::AudioClipPtr clip = Synth("Meow", 0.7f, [](float t, std::uint32_t&) {
        const float hz = 520.0f + 380.0f * std::sin(3.14159f * t / 0.7f);
        return 0.3f * std::sin(kTwoPi * hz * t) * std::sin(3.14159f * t / 0.7f) * (0.7f + 0.3f * std::sin(kTwoPi * 3.0f * t));
    });
    return clip;
}

engine::AudioClipPtr WaterSplash() {
    static const engine::AudioClipPtr clip = Synth("Water Splash", 0.9f, [](float t, std::uint32_t& s) {
        static float low = 0.0f;
        low += 0.3f * (Noise(s) - low);
        return 0.7f * low * std::exp(-t * 5.0f);
    });
    return clip;
}

engine::AudioClipPtr Reached() {
    static const engine::AudioClipPtr clip = Synth("Waypoint Reached", 0.6f, [](float t, std::uint32_t&) {
        const float hz = t < 0.15f ? 784.0f : 1175.0f;
        // The decay restarts every 0.15 s, which strikes the lower note once and the higher one
        // three times.
        return 0.3f * std::sin(kTwoPi * hz * t) * std::exp(-std::fmod(t, 0.15f) * 6.0f);
    });
    return clip;
}

}  // namespace content::story
