#pragma once
// Voices playing clips, summed into the device's buffer on the audio thread (AudioOutput::Mix).
// The main thread starts, changes and stops voices; one mutex guards the voice list, held only
// for the short copy-free loops on either side. Without a device, Advance moves every voice on
// by the frame's time so that playback ends when the clip's time has passed.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    using VoiceId = std::uint32_t;  // 0 is never a voice

    static AudioMixer& Instance();

    VoiceId Play(AudioClipPtr clip, float volume, float pitch, bool loop);
    void Stop(VoiceId id);
    void StopAll();
    // Volume, pitch and loop of a playing voice.
    void Set(VoiceId id, float volume, float pitch, bool loop);
    void SetPaused(VoiceId id, bool paused);
    bool IsPlaying(VoiceId id) const;  // alive and not paused
    bool IsAlive(VoiceId id) const;
    float TimeOf(VoiceId id) const;  // seconds into the clip, 0 when gone
    int VoiceCount() const;

    void SetMasterVolume(float volume) { master.store(volume); }
    void SetMasterPaused(bool paused) { masterPaused.store(paused); }

    // Adds `frames` stereo frames of every voice into `out` (already zeroed), then clamps.
    void Mix(float* out, int frames);
    // Moves the voices on without making sound (no device).
    void Advance(double seconds);

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        double position;  // in clip samples
        float volume, pitch;
        bool loop, paused;
    };
    // Steps one voice by `frames` output frames; false when it has finished.
    static bool Step(Voice& v, int frames, float* out, float gain);

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    VoiceId nextId = 1;
    std::atomic<float> master{1.0f};
    std::atomic<bool> masterPaused{false};
};

}  // namespace engine
