/*
 * Turns the component's fields into mixer voices: one id for the main clip and a list of ids for
 * the one-shots, each kept with its own scale. Starting a sound registers the source with the
 * audio system first, and Sync later carries field changes to the voices still alive. Disabling or
 * destroying the source stops them all.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace engine {

void AudioSource::Play() {
    if (!gameObject()->ActiveInHierarchy() || !Enabled()) {
        return;
    }
    auto& mixer = AudioMixer::Instance();
    // The old voice is stopped first, so calling Play again replaces the clip rather than layering
    // a second copy. Without a clip, mainVoice stays 0, which is never a voice.
    mixer.Stop(mainVoice);
    mainVoice = 0;
    paused = false;
    World::Current().Get<AudioSystem>().Register(this);
    if (clip) {
        mainVoice = mixer.Play(clip, Gain(), pitch, loop);
    }
}

void AudioSource::Stop() {
    auto& mixer = AudioMixer::Instance();
    mixer.Stop(mainVoice);
    mainVoice = 0;
    for (const auto& s : shots) {
        mixer.Stop(s.id);
    }
    shots.clear();
    paused = false;
}

void AudioSource::Pause() {
    // Holds the main voice only; one-shots already started play on, so isPlaying can still be
    // true.
    paused = true;
    AudioMixer::Instance().SetPaused(mainVoice, true);
}
void AudioSource::UnPause() {
    paused = false;
    AudioMixer::Instance().SetPaused(mainVoice, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !gameObject()->ActiveInHierarchy() || !Enabled()) {
        return;
    }
    World::Current().Get<AudioSystem>().Register(this);
    auto& mixer = AudioMixer::Instance();
    // Finished shots leave the list here and in Sync, so it does not grow with every sound played.
    std::erase_if(shots, [&mixer](const Shot& s) { return !mixer.IsAlive(s.id); });
    if (auto id = mixer.Play(oneShot, Gain() * volumeScale, pitch, false)) {
        // The scale is stored apart from the gain so that Sync can redo the product after a volume
        // or mute change: gain 0.8 and scale 0.5 give 0.4.
        shots.push_back({id, volumeScale});
    }
}

bool AudioSource::isPlaying() const {
    auto& mixer = AudioMixer::Instance();
    if (mixer.IsPlaying(mainVoice)) {
        return true;
    }
    return std::any_of(shots.begin(), shots.end(), [&mixer](const Shot& s) { return mixer.IsPlaying(s.id); });
}

float AudioSource::time() const {
    return AudioMixer::Instance().TimeOf(mainVoice);
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume) {
    if (!clip) {
        return;
    }
    World::Current().Get<AudioSystem>();  // so that the clip's time passes when headless
    float gain = volume * AudioVolumes::Get(AudioBus::Effects);
    if (auto* listener = FindObjectOfType<AudioListener>()) {
        const float d = Vec3::Distance(listener->transform()->Position(), position);
        // Full gain up to a distance of 1, then 1 / d: at distance 4, 0.8 becomes 0.2. The max
        // also prevents a division by zero.
        gain *= 1.0f / std::max(1.0f, d);
    }
    AudioMixer::Instance().Play(clip, gain, 1.0f, false);
}

void AudioSource::Sync() {
    auto& mixer = AudioMixer::Instance();
    mixer.Set(mainVoice, Gain(), pitch, loop);
    std::erase_if(shots, [&mixer](const Shot& s) { return !mixer.IsAlive(s.id); });
    for (const auto& s : shots) {
        mixer.Set(s.id, Gain() * s.scale, pitch, false);
    }
}

void AudioSource::OnEnable() {
    World::Current().Get<AudioSystem>().Register(this);
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* sys = World::Current().Find<AudioSystem>()) {
        sys->Unregister(this);
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
