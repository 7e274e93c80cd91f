/*
 * Turns a sound's name into a clip. Sound looks in its cache and otherwise asks Make, which picks
 * the recipe for the name and hands it to Render as a function from time to sample value. The
 * recipes mix noise, filters, pitch sweeps and decays, and many keep their state inside the
 * function, so Render must call it once per sample, in order from zero. Two names are fetched from
 * the shared sound bank instead.
 */
#include "content/shooter/ShooterSounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace content::shooter {
namespace {

constexpr float kRate = static_cast<float>(engine::AudioOutput::kSampleRate);
constexpr float kTwoPi = 2.0f * engine::Mathf::PI;

// Deterministic white noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}
    float operator()() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
        state = state * 1103515245u + 12345u;
        // Uses the upper 23 bits, as the low bits of such a generator repeat soon, and maps them
        // to about -1..1.
        return static_cast<float>((state >> 9) & 0x7FFFFF) / static_cast<float>(0x3FFFFF) - 1.0f;
    }

private:
    std::uint32_t state;
};

// One-pole low-pass, for the body of noise bursts.
class LowPass {
public:
    // The share of the gap to the input closed per sample: near 0 for a low cutoff, nearer 1 for a
    // high one.
    explicit LowPass(float hz) : a(1.0f - std::exp(-kTwoPi * hz / kRate)) {}
    // y carries over from sample to sample, so each voice needs a filter of its own.
    float operator()(float x) { return y += a * (x - y); }

private:
    float a;
    float y = 0.0f;
};

engine::AudioClipPtr Render(std::string_view name, float seconds, const std::function<float(float)>& sample) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::string(name);
    clip->frequency = engine::AudioOutput::kSampleRate;
    const auto n = static_cast<std::size_t>(seconds * kRate);
    clip->samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Mixed layers can add up to more than 1, so the sum is cut off here.
        clip->samples[i] = engine::Mathf::Clamp(sample(static_cast<float>(i) / kRate), -1.0f, 1.0f);
    }
    // A few milliseconds of fade at the ends: no clicks.
    const std::size_t fade = std::min<std::size_t>(n / 4, static_cast<std::size_t>(0.004f * kRate));
    // The ramp starts at 0, which silences the first and last samples. Its cap at a quarter of the
    // clip keeps the two ramps apart, and below four samples there is none, so nothing divides by
    // zero.
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        clip->samples[i] *= g;
        clip->samples[n - 1 - i] *= g;
    }
    return clip;
}

// Is 1 at the start, about 0.37 after tau seconds and 0.05 after three times tau.
float Env(float t, float tau) {
    return std::exp(-t / tau);
}

// A sine sweep from one pitch to another over the clip, phase kept continuous.
std::function<float(float)> Sweep(float from, float to, float seconds, float tau, float gain) {
    // Adds one sample's worth of phase per call, so it has to be called at the sample rate. For
    // 140 to 45 over 0.2 s the pitch is 92.5 Hz at 0.1 s, and stays at 45 once the time is up.
    return [=, phase = 0.0f](float t) mutable {
        const float hz = from + (to - from) * engine::Mathf::Clamp01(t / seconds);
        phase += kTwoPi * hz / kRate;
        return gain * std::sin(phase) * Env(t, tau);
    };
}

// Notes one after another: (semitones above middle C, seconds) with soft square-ish voices.
std::function<float(float)> Melody(std::vector<std::pair<int, float>> notes, float gain) {
    return [notes = std::move(notes), gain](float t) {
        float start = 0.0f;
        // Walks the notes to the one sounding at t. In "Begin", t = 0.25 falls in the third note,
        // which started at 0.2: u is 0.05 and 7 semitones give about 392 Hz.
        for (const auto& [semi, length] : notes) {
            if (t < start + length) {
                const float u = t - start;
                const float hz = 261.63f * std::pow(2.0f, static_cast<float>(semi) / 12.0f);
                const float voice = std::sin(kTwoPi * hz * u) + 0.3f * std::sin(kTwoPi * 3.0f * hz * u);
                // Each note rises over 8 ms, so the change from one to the next doesn't click.
                return gain * voice * std::min(1.0f, u / 0.008f) * Env(u, length * 0.7f);
            }
            start += length;
        }
        // Past the last note there is silence.
        return 0.0f;
    };
}

// Eight bars of a minor groove: kick on the beats, a noise snare on two and four, a bass that walks
// the roots and a short stab every other beat. Loops cleanly: every voice ends inside its bar.
engine::AudioClipPtr Music() {
    constexpr float kBpm = 124.0f;
    constexpr float kBeat = 60.0f / kBpm;
    const int roots[8] = {-15, -15, -12, -10, -15, -15, -8, -10};
    const float length = 8 * 4 * kBeat;
    return Render("Music", length, [=, noise = Noise(31)](float t) mutable {
        // A beat lasts about 0.484 s, so t = 5 is beat 10: bar 2, beat 2 counted from zero, 0.161
        // s in. Its root of -12 is an octave below middle C, about 131 Hz.
        const int beatIndex = static_cast<int>(t / kBeat);
        const float inBeat = t - static_cast<float>(beatIndex) * kBeat;
        const int bar = beatIndex / 4;
        const int beat = beatIndex % 4;
        const float rootHz = 261.63f * std::pow(2.0f, static_cast<float>(roots[bar]) / 12.0f);
        // Sums the voices. The kick's phase is the integral of its pitch, which drops from 105 Hz
        // to 45 Hz within a few hundredths of a second.
        float s = 0.0f;
        // Kick: a fast falling sine.
        s += 0.55f * std::sin(kTwoPi * (45.0f * inBeat + 60.0f * (1.0f - Env(inBeat, 0.03f)) * 0.03f)) *
             Env(inBeat, 0.12f);
        if (beat == 1 || beat == 3) {
            s += 0.22f * noise() * Env(inBeat, 0.06f);
        }
        // Bass on the eighths.
        const float eighth = std::fmod(inBeat, kBeat * 0.5f);
        // The sign of a sine makes a square wave. It runs on t, not on the time in the beat, so
        // only the decay restarts on each eighth.
        s += 0.22f * (std::sin(kTwoPi * rootHz * t) > 0.0f ? 1.0f : -1.0f) * Env(eighth, 0.09f) * 0.6f;
        if (beat % 2 == 1) {
            // Three times the root is an octave and a fifth above it; the 1.26 adds roughly a
            // major third on top.
            const float fifth = rootHz * 3.0f;
            s += 0.08f * (std::sin(kTwoPi * fifth * inBeat) + std::sin(kTwoPi * fifth * 1.26f * inBeat)) *
                 Env(inBeat, 0.1f);
        }
        // The voice gains add up to about 1.06 at most, so this factor keeps the mix below the
        // clamp.
        return 0.8f * s;
    });
}

engine::AudioClipPtr Make(std::string_view name) {
    if (name == "Shot" || name == "Enemy Shot") {
        // The two shots differ only in this cutoff; the lower one sounds duller.
        const float body = name == "Shot" ? 1800.0f : 1100.0f;
        return Render(name, 0.32f, [noise = Noise(11), lp = LowPass(body), boom = Sweep(140, 45, 0.2f, 0.06f, 0.8f)](
                                       float t) mutable {
            // Three layers: a filtered body, the falling boom and a raw crack gone within a few
            // hundredths of a second.
            return 0.9f * lp(noise()) * Env(t, 0.05f) + boom(t) + 0.4f * noise() * Env(t, 0.008f);
        });
    }
    if (name == "Shell") {
        // Two small metallic pings as the case bounces.
        return Render(name, 0.35f, [](float t) {
            auto ping = [](float u) {
                // Before its start a ping must be silent: the decay would grow for negative times,
                // to about 120 at -0.12 s.
                return u < 0.0f ? 0.0f
                                : (std::sin(kTwoPi * 3900.0f * u) + 0.6f * std::sin(kTwoPi * 5230.0f * u)) *
                                      Env(u, 0.025f);
            };
            return 0.12f * ping(t - 0.12f) + 0.07f * ping(t - 0.24f);
        });
    }
    if (name == "Hit Flesh") {
        return Render(name, 0.18f, [noise = Noise(5), lp = LowPass(500), thud = Sweep(120, 60, 0.15f, 0.05f, 0.6f)](
                                       float t) mutable { return 0.8f * lp(noise()) * Env(t, 0.04f) + thud(t); });
    }
    if (name == "Hit Object") {
        return Render(name, 0.4f, [noise = Noise(9), ping = Sweep(2400, 1500, 0.35f, 0.09f, 0.35f)](float t) mutable {
            return ping(t) + 0.3f * noise() * Env(t, 0.01f);
        });
    }
    if (name == "Empty") {
        return Render(name, 0.06f, [noise = Noise(3)](float t) mutable {
            return (0.5f * noise() + 0.4f * std::sin(kTwoPi * 1700.0f * t)) * Env(t, 0.008f);
        });
    }
    if (name == "Segment") {
        // The world slows: a deep swell that bends downwards.
        return Render(name, 0.9f, [swell = Sweep(220, 70, 0.9f, 0.6f, 0.5f), noise = Noise(17), lp = LowPass(300)](
                                      float t) mutable {
            // The sweep's decay starts at full strength, so this ramp turns the hit into a swell.
            const float rise = std::min(1.0f, t / 0.12f);
            return rise * (swell(t) + 0.4f * lp(noise()) * Env(t, 0.4f));
        });
    }
    if (name == "Jump") {
        return Render(name, 0.3f, [noise = Noise(21), lp = LowPass(900)](float t) mutable {
            // Half a sine wave: silent at both ends, loudest at 0.15 s.
            const float shape = std::sin(engine::Mathf::PI * engine::Mathf::Clamp01(t / 0.3f));
            return 0.7f * lp(noise()) * shape;
        });
    }
    if (name == "Player Down" || name == "Hostage Down") {
        const bool hostage = name == "Hostage Down";
        return Render(name, 0.6f, Sweep(hostage ? 620.0f : 330.0f, hostage ? 380.0f : 120.0f, 0.6f, 0.25f, 0.5f));
    }
    if (name == "Enemy Down 1" || name == "Enemy Down 2") {
        const bool low = name == "Enemy Down 2";
        return Render(name, 0.35f, [grunt = Sweep(low ? 180.0f : 240.0f, low ? 90.0f : 120.0f, 0.35f, 0.12f, 0.5f),
                                    noise = Noise(low ? 41u : 43u), lp = LowPass(400)](float t) mutable {
            return grunt(t) + 0.3f * lp(noise()) * Env(t, 0.08f);
        });
    }
    if (name == "Blast") {
        return Render(name, 1.4f, [noise = Noise(77), lp = LowPass(260), lp2 = LowPass(1400),
                                   rumble = Sweep(70, 30, 1.2f, 0.5f, 0.6f)](float t) mutable {
            // Drawn once per sample, so both filters shape the same noise.
            const float n = noise();
            return 1.1f * lp(n) * Env(t, 0.35f) + 0.5f * lp2(n) * Env(t, 0.05f) + rumble(t);
        });
    }
    if (name == "Begin") {
        return Render(name, 0.5f, Melody({{0, 0.1f}, {4, 0.1f}, {7, 0.1f}, {12, 0.2f}}, 0.3f));
    }
    if (name == "Finish") {
        // The note lengths add up to the clip's 1.2 s; change them together, or the tune is cut
        // short or trails off in silence.
        return Render(name, 1.2f, Melody({{7, 0.12f}, {7, 0.12f}, {7, 0.12f}, {12, 0.5f}, {16, 0.34f}}, 0.32f));
    }
    if (name == "Game Over") {
        return Render(name, 1.2f, Melody({{7, 0.25f}, {6, 0.25f}, {5, 0.25f}, {3, 0.45f}}, 0.3f));
    }
    if (name == "Click") {
        return engine::SoundBank::Get("click");
    }
    if (name == "Step") {
        return engine::SoundBank::Get("footstep");
    }
    if (name == "Music") {
        return Music();
    }
    engine::Log::Error("[Shooter Sounds]: no sound named " + std::string(name));
    return nullptr;
}

}  // namespace

engine::AudioClipPtr Sound(std::string_view name) {
    // The transparent comparison lets find take the string_view without building a string. Clips
    // stay here until the program ends, and callers asking for the same name share one clip.
    static std::map<std::string, engine::AudioClipPtr, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) {
        return it->second;
    }
    engine::AudioClipPtr clip = Make(name);
    // A failed lookup isn't stored, so an unknown name is logged on each request.
    if (clip) {
        made.emplace(std::string(name), clip);
    }
    return clip;
}

}  // namespace content::shooter
