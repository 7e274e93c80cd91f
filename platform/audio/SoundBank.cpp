#include "platform/audio/SoundBank.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(AudioOutput::kSampleRate);
constexpr float kTwoPi = 2.0f * Mathf::PI;

// A small deterministic noise source, so the bank sounds the same on every run.
struct Noise {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, giving -1 up to just below 1: 0 maps to -1 and half
        // the range, 1 << 23, to 0.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
};

std::vector<float> Make(float seconds, const std::function<float(float t, int i)>& f) {
    const int n = static_cast<int>(seconds * kRate);
    std::vector<float> s(static_cast<std::size_t>(n));
    // Calls f once per sample in rising order; recipes that carry noise, filter or phase state
    // from one sample to the next depend on this.
    for (int i = 0; i < n; ++i) {
        s[static_cast<std::size_t>(i)] = f(static_cast<float>(i) / kRate, i);
    }
    // A few milliseconds of fade at each end keep the start and stop free of clicks.
    const int fade = std::min(n / 4, static_cast<int>(0.003f * kRate));
    // The ramp is 144 samples at 48000 Hz. The n / 4 limit keeps the two ramps from meeting in a
    // very short sound, and the first and last samples become exactly zero.
    for (int i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s[static_cast<std::size_t>(i)] *= g;
        s[static_cast<std::size_t>(n - 1 - i)] *= g;
    }
    return s;
}

float Tone(float hz, float t) {
    return std::sin(kTwoPi * hz * t);
}
float Decay(float t, float tau) {
    return std::exp(-t / tau);
}

std::vector<float> Footstep(std::uint32_t seed, float cutoff) {
    Noise noise{seed};
    float low = 0;
    // Smoothing factor of a one-pole low-pass filter: a 900 Hz cutoff gives about 0.11, so each
    // step moves low by 11% of its gap to the noise.
    const float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
    return Make(0.09f, [&](float t, int) {
        low += a * (noise.Next() - low);
        return 0.9f * low * Decay(t, 0.025f) + 0.25f * Tone(70.0f, t) * Decay(t, 0.02f);
    });
}

// A loop of `seconds`: its last tenth is blended into its start, so that noise wraps unheard.
std::vector<float> Loop(float seconds, const std::function<float(float t)>& f) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    const std::size_t blend = n / 10;
    std::vector<float> s(n);
    std::vector<float> tail(blend);
    for (std::size_t i = 0; i < n + blend; ++i) {
        const float v = f(static_cast<float>(i) / kRate);
        (i < n ? s[i] : tail[i - n]) = v;
    }
    // What would follow the loop's end fades into its start.
    for (std::size_t i = 0; i < blend; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(blend);
        s[i] = s[i] * g + tail[i] * (1.0f - g);
    }
    return s;
}

float Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// A short, sunny loop of four bars: a kick and hats, a plucked bass on the chord's root, a soft
// chord and a melody picked from the pentatonic scale; `variant` changes key, tempo and tune.
std::vector<float> Tune(int variant) {
    static constexpr int kProgressions[3][4] = {{0, 7, 9, 5}, {0, 5, 7, 5}, {9, 5, 0, 7}};
    static constexpr int kPentatonic[5] = {0, 2, 4, 7, 9};
    const float bpm = 108.0f + 8.0f * static_cast<float>(variant);
    const float beat = 60.0f / bpm;
    const float root = 57.0f + static_cast<float>((variant * 5) % 7);
    const int bars = 4;
    const float length = beat * 4.0f * static_cast<float>(bars);
    const int n = static_cast<int>(length * kRate);
    std::vector<float> s(static_cast<std::size_t>(n));
    // The melody: one note (or a rest) per half beat, the same on every run.
    Noise pick{static_cast<std::uint32_t>(101 + variant * 17)};
    int melody[32];
    for (int& m : melody) {
        const float r = pick.Next();
        m = r < -0.55f ? -1 : kPentatonic[static_cast<int>((r + 1.0f) * 2.49f) % 5] + (r > 0.6f ? 12 : 0);
    }
    Noise hat{static_cast<std::uint32_t>(7 + variant)};
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float inBeat = std::fmod(t, beat);
        const int beatIndex = static_cast<int>(t / beat);
        const int bar = std::min(bars - 1, beatIndex / 4);
        const float chord = root + static_cast<float>(kProgressions[variant % 3][bar]);
        // Drums: a kick on the first and third beats, a hat on every off-beat.
        float v = 0.0f;
        if (beatIndex % 2 == 0) v += 0.55f * std::sin(kTwoPi * (45.0f + 70.0f * Decay(inBeat, 0.03f)) * inBeat) * Decay(inBeat, 0.12f);
        const float off = std::fmod(t + beat * 0.5f, beat);
        v += 0.08f * hat.Next() * Decay(off, 0.02f);
        // Bass, pad and melody.
        v += 0.32f * (Tone(Midi(chord - 24.0f), t) + 0.3f * Tone(Midi(chord - 12.0f), t)) * Decay(inBeat, 0.25f);
        v += 0.06f * (Tone(Midi(chord), t) + Tone(Midi(chord + (variant == 2 ? 3.0f : 4.0f)), t) + Tone(Midi(chord + 7.0f), t));
        const int step = static_cast<int>(t / (beat * 0.5f)) % 32;
        if (melody[step] >= 0) {
            const float inStep = std::fmod(t, beat * 0.5f);
            const float hz = Midi(root + 12.0f + static_cast<float>(melody[step]));
            v += 0.16f * (Tone(hz, t) + 0.35f * Tone(hz * 2.0f, t)) * Decay(inStep, 0.14f);
        }
        s[static_cast<std::size_t>(i)] = std::tanh(v);
    }
    return s;
}

std::vector<float> Synthesize(std::string_view name) {
    if (name == "music1" || name == "music2" || name == "music3") {
        return Tune(name.back() - '1');
    }
    if (name == "waves") {
        // Surf on a beach: filtered noise swelling and falling twice in six seconds.
        return Loop(6.0f, [n = Noise{13}, low = 0.0f, lower = 0.0f](float t) mutable {
            const float swell = 0.5f - 0.5f * std::cos(kTwoPi * t / 3.0f);
            low += 0.08f * (n.Next() - low);
            lower += 0.02f * (low - lower);
            return (0.5f * low + 0.9f * lower) * (0.25f + 0.75f * swell * swell);
        });
    }
    if (name == "seagull") {
        return Make(0.7f, [phase = 0.0f](float t, int) mutable {
            const float hz = 1500.0f + 900.0f * std::sin(Mathf::PI * t / 0.35f);
            phase += kTwoPi * hz / kRate;
            return 0.25f * std::sin(phase + 0.6f * std::sin(3.0f * phase)) * std::sin(Mathf::PI * std::fmod(t, 0.35f) / 0.35f);
        });
    }
    if (name == "engine") {
        // A propeller engine's drone: 60 Hz firing with its harmonics, a buzz on top, whole cycles a second.
        return Loop(1.0f, [n = Noise{17}, low = 0.0f](float t) mutable {
            low += 0.05f * (n.Next() - low);
            const float beat = 0.75f + 0.25f * Tone(12.0f, t);
            return beat * (0.3f * Tone(60.0f, t) + 0.2f * Tone(120.0f, t) + 0.1f * Tone(180.0f, t)) + 0.6f * low;
        });
    }
    if (name == "rotor") {
        // Blades chopping the air five times a second over a turbine's whine.
        return Loop(1.0f, [n = Noise{19}, low = 0.0f](float t) mutable {
            low += 0.08f * (n.Next() - low);
            const float chop = std::pow(0.5f + 0.5f * Tone(5.0f, t), 6.0f);
            return 0.9f * chop * (low + 0.4f * Tone(55.0f, t)) + 0.05f * Tone(1200.0f, t);
        });
    }
    if (name == "wind") {
        // Soft rushing air, swelling a little.
        return Loop(2.0f, [n = Noise{29}, low = 0.0f, lower = 0.0f](float t) mutable {
            low += 0.12f * (n.Next() - low);
            lower += 0.2f * (low - lower);
            return (0.9f + 0.2f * Tone(0.5f, t)) * 1.4f * lower;
        });
    }
    if (name == "click") {
        return Make(0.03f, [n = Noise{7}](float t, int) mutable {
            return (0.5f * n.Next() + 0.5f * Tone(2200.0f, t)) * Decay(t, 0.006f);
        });
    }
    if (name == "coin") {
        return Make(0.3f, [](float t, int) {
            const float hz = t < 0.07f ? 988.0f : 1319.0f;  // a rising two-note blip
            return 0.45f * (Tone(hz, t) + 0.3f * Tone(hz * 2.0f, t)) *
                   Decay(t < 0.07f ? t : t - 0.07f, 0.08f);
        });
    }
    if (name == "pop") {
        return Make(0.09f, [phase = 0.0f](float t, int) mutable {
            phase += kTwoPi * (600.0f - 4400.0f * t) / kRate;  // a quick downward sweep
            return 0.7f * std::sin(phase) * Decay(t, 0.03f);
        });
    }
    if (name == "chime") {
        return Make(0.9f, [](float t, int) {
            return 0.3f *
                   (Tone(880.0f, t) + 0.6f * Tone(1320.0f, t) * Decay(t, 0.3f) + 0.4f * Tone(1760.0f, t)) *
                   Decay(t, 0.25f);
        });
    }
    if (name == "footstep" || name == "footstep1") {
        return Footstep(11, 900.0f);
    }
    if (name == "footstep2") {
        return Footstep(23, 750.0f);
    }
    if (name == "footstep3") {
        return Footstep(37, 1100.0f);
    }
    if (name == "footstep4") {
        return Footstep(41, 650.0f);
    }
    if (name == "siren") {
        // Two seconds of a wail from 650 Hz to 1300 Hz and back: one full cycle, so it loops seamlessly.
        auto s = std::vector<float>(static_cast<std::size_t>(2.0f * kRate));
        // 1950 whole cycles in all; the phase is kept in double so that it really ends where it began.
        double phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            s[i] = static_cast<float>(0.35 * (std::sin(phase) + 0.2 * std::sin(3.0 * phase)));
            const double hz = 975.0 - 325.0 * std::cos(2.0 * Mathf::PI * t / 2.0);
            phase += 2.0 * Mathf::PI * hz / kRate;
        }
        return s;
    }
    if (name == "whoosh") {
        return Make(0.45f, [n = Noise{3}, low = 0.0f](float t, int) mutable {
            const float env = std::sin(Mathf::PI * t / 0.45f);
            const float cutoff = 300.0f + 2500.0f * env;
            low += (1.0f - std::exp(-kTwoPi * cutoff / kRate)) * (n.Next() - low);
            return 0.8f * low * env;
        });
    }
    if (name == "hit") {
        return Make(0.15f, [n = Noise{5}](float t, int) mutable {
            return (0.5f * n.Next() + 0.6f * Tone(110.0f, t)) * Decay(t, 0.035f);
        });
    }
    if (name == "shot") {
        return Make(0.22f,
                    [n = Noise{9}](float t, int) mutable { return 0.9f * n.Next() * Decay(t, 0.045f); });
    }
    if (name == "buy") {
        return Make(0.35f, [](float t, int) {
            const float hz = t < 0.1f ? 660.0f : (t < 0.2f ? 880.0f : 1320.0f);
            return 0.4f * Tone(hz, t) * Decay(std::fmod(t, 0.1f), 0.07f);
        });
    }
    if (name == "error") {
        return Make(
            0.3f, [](float t, int) { return 0.35f * (Tone(220.0f, t) + Tone(233.0f, t)) * Decay(t, 0.12f); });
    }
    return {};
}

constexpr std::string_view kNames[] = {"click",     "coin",      "pop",       "chime",     "footstep",
                                       "footstep1", "footstep2", "footstep3", "footstep4", "siren",
                                       "whoosh",    "hit",       "shot",      "buy",       "error",
                                       "engine",    "rotor",     "wind",      "waves",     "seagull",
                                       "music1",    "music2",    "music3"};

}  // namespace

bool SoundBank::Has(std::string_view name) {
    for (auto n : kNames) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> SoundBank::Names() {
    return {std::begin(kNames), std::end(kNames)};
}

AudioClipPtr SoundBank::Get(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    // Held through the synthesis as well, so two threads asking for one new name cannot both make
    // it. Callers share the cached clip, and a change to its samples would reach all of them.
    std::lock_guard lock(mutex);
    if (auto it = made.find(name); it != made.end()) {
        return it->second;
    }
    if (!Has(name)) {
        Log::Error("[Sound Bank] no sound named " + std::string(name));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->frequency = AudioOutput::kSampleRate;
    clip->samples = Synthesize(name);
    made.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
