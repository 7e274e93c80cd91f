#pragma once
// A component that plays clips: one main clip (Play, Stop, loop) and any number of one-shots
// on top. Field changes reach the playing voices at the end of each frame; disabling the
// component stops it, and an enabled source with playOnAwake starts its clip.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioVolumes.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;  // kept for the content; sources play unattenuated
    // Whose volume the player's setting scales this source by: music sources say Music.
    AudioBus bus = AudioBus::Effects;

    void Play();
    void Stop();  // the main clip and every one-shot
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    float time() const;  // seconds into the main clip

    // A one-shot at a world position, attenuated by its distance to the listener (1 / distance
    // beyond one metre); it lives on without any object.
    static void PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1.0f);

    // Pushes volume, pitch, loop and mute to the playing voices (the audio system calls it).
    void Sync();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Gain() const { return mute ? 0.0f : Mathf::Clamp01(volume) * AudioVolumes::Get(bus); }
    AudioMixer::VoiceId mainVoice = 0;
    bool paused = false;
    struct Shot {
        AudioMixer::VoiceId id;
        float scale;
    };
    std::vector<Shot> shots;
};

}  // namespace engine
