/*
 * Fills the device's buffer from the list of voices, or moves the voices on silently when there is
 * no device. AudioOutput::Mix clears the buffer and hands it to the one shared mixer, which lets
 * Step add each voice in turn and clamps the sum at the end. Mix and Advance share Step, so pitch,
 * looping and the end of a clip follow the same position arithmetic. A finished voice leaves the
 * list, after which its id finds nothing: changes are ignored and queries give false or 0.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioOutput.h"

namespace engine {
namespace {
std::atomic<bool> deviceOpen{false};
}

void AudioOutput::Mix(float* out, int frames) {
    if (!out || frames <= 0) {
        return;
    }
    // Step adds to what is already there, so old samples would otherwise be heard again. It also
    // leaves silence when the mixer is paused and returns early.
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * kChannels);
    AudioMixer::Instance().Mix(out, frames);
}
void AudioOutput::SetDeviceOpen(bool open) {
    deviceOpen.store(open);
}
bool AudioOutput::DeviceOpen() {
    return deviceOpen.load();
}

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::VoiceId AudioMixer::Play(AudioClipPtr clip, float volume, float pitch, bool loop) {
    // An empty clip has nothing to step through, and its length of 0 would be the divisor when a
    // loop wraps. Callers get 0, which the other calls treat as no voice.
    if (!clip || clip->samples.empty()) {
        return 0;
    }
    std::lock_guard lock(mutex);
    const VoiceId id = nextId++;
    // Skips 0 when the counter wraps, since 0 means no voice to callers and marks finished voices
    // in Mix and Advance.
    if (nextId == 0) {
        nextId = 1;
    }
    voices.push_back(Voice{id, std::move(clip), 0.0, volume, pitch, loop, false});
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    if (id == 0) {
        return;
    }
    AudioClipPtr dropped;  // freed outside the lock
    std::lock_guard lock(mutex);
    auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices.end()) {
        return;
    }
    dropped = std::move(it->clip);
    voices.erase(it);
}

void AudioMixer::StopAll() {
    // Declared before the lock and so destroyed after it is released; freeing clips does not keep
    // the audio thread waiting.
    std::vector<Voice> dropped;
    std::lock_guard lock(mutex);
    dropped.swap(voices);
}

void AudioMixer::Set(VoiceId id, float volume, float pitch, bool loop) {
    std::lock_guard lock(mutex);
    for (auto& v : voices) {
        if (v.id == id) {
            v.volume = volume;
            v.pitch = pitch;
            v.loop = loop;
        }
    }
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex);
    for (auto& v : voices) {
        if (v.id == id) {
            v.paused = paused;
        }
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex);
    return std::any_of(voices.begin(), voices.end(),
                       [id](const Voice& v) { return v.id == id && !v.paused; });
}
bool AudioMixer::IsAlive(VoiceId id) const {
    std::lock_guard lock(mutex);
    return std::any_of(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
}
float AudioMixer::TimeOf(VoiceId id) const {
    std::lock_guard lock(mutex);
    for (const auto& v : voices) {
        if (v.id == id) {
            // The position counts clip samples, so dividing by the clip's own rate gives seconds
            // of the clip whatever the pitch.
            return static_cast<float>(v.position / v.clip->frequency);
        }
    }
    return 0.0f;
}
int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(voices.size());
}

// The step is in clip samples per output frame: a clip at half the output rate with pitch 1 moves
// 0.5 per frame. The caller holds the lock.
bool AudioMixer::Step(Voice& v, int frames, float* out, float gain) {
    const auto& s = v.clip->samples;
    const double n = static_cast<double>(s.size());
    // A negative or zero pitch would never end; play such a voice at a crawl instead.
    const double step =
        std::max(0.01, static_cast<double>(v.pitch)) * v.clip->frequency / AudioOutput::kSampleRate;
    if (!out) {  // timing only
        v.position += step * frames;
        if (v.position < n) {
            return true;
        }
        if (!v.loop) {
            return false;
        }
        // One call can pass the end several times, so the remainder is taken: position 250 in a
        // clip of 100 samples becomes 50.
        v.position = std::fmod(v.position, n);
        return true;
    }
    for (int f = 0; f < frames; ++f) {
        if (v.position >= n) {
            if (!v.loop) {
                return false;
            }
            v.position = std::fmod(v.position, n);
        }
        const auto i = static_cast<std::size_t>(v.position);
        const double frac = v.position - static_cast<double>(i);
        const float a = s[i];
        // The last sample blends into the first when looping, which avoids a click at the seam,
        // and otherwise fades towards silence. At position 2.25 with samples 0.4 and 0.8 the
        // result is 0.5.
        const float b = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
        const float sample = static_cast<float>(a + (b - a) * frac) * gain;
        // The mono sample goes to both sides, so out needs two floats per frame.
        const auto at = static_cast<std::size_t>(f) * 2;
        out[at] += sample;
        out[at + 1] += sample;
        v.position += step;
    }
    // A looping voice may leave with its position past the end; the next call wraps it.
    return v.position < n || v.loop;
}

void AudioMixer::Mix(float* out, int frames) {
    std::vector<AudioClipPtr> finished;  // released after the lock
    {
        std::lock_guard lock(mutex);
        const float m = masterPaused.load() ? 0.0f : master.load();
        if (masterPaused.load()) {
            // Returns before any voice is stepped, so all of them resume where they were.
            return;
        }
        for (auto& v : voices) {
            if (v.paused) {
                continue;
            }
            if (!Step(v, frames, out, v.volume * m)) {
                // Moving the clip out leaves the voice without one, so it must be erased before
                // the lock is released; TimeOf would otherwise read through a null pointer.
                finished.push_back(std::move(v.clip));
                v.id = 0;
            }
        }
        std::erase_if(voices, [](const Voice& v) { return v.id == 0; });
    }
    // Clamped once after all voices are added; clamping after each would distort sums that later
    // voices bring back into range.
    for (int i = 0; i < frames * AudioOutput::kChannels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0 || masterPaused.load()) {
        return;
    }
    // Rounded to whole output frames, the unit in which Step counts.
    const int frames = static_cast<int>(std::lround(seconds * AudioOutput::kSampleRate));
    // Declared before the lock, so clips of finished voices are released after it.
    std::vector<AudioClipPtr> finished;
    std::lock_guard lock(mutex);
    for (auto& v : voices) {
        if (v.paused) {
            continue;
        }
        if (!Step(v, frames, nullptr, 0.0f)) {
            finished.push_back(std::move(v.clip));
            v.id = 0;
        }
    }
    std::erase_if(voices, [](const Voice& v) { return v.id == 0; });
}

}  // namespace engine
