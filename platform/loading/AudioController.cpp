/*
 * Owns two audio sources on its own object, one for looping music and one for one-shot sounds, and
 * publishes itself as the current controller. Initialise has to run first: until it has created
 * the sources, the play calls return without doing anything. Sounds are looked up by name and then
 * played by clip, while both ways of starting music end in PlayMusic, which records the current
 * track.
 */
#include "platform/loading/AudioController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
Ref<AudioController> current;
}

AudioController* AudioController::Instance() {
    return current.Get();
}

void AudioController::Initialise(const AudioSettings& s) {
    settings = s;
    // Empty entries go from the controller's own copy, so a random pick cannot land on one and an
    // all-empty list counts as no music.
    std::erase(settings.musicAudioClips, nullptr);
    current = this;
    // A repeated call keeps the existing sources and only renews settings and volumes.
    if (!musicSource) {
        auto* music = gameObject()->AddComponent<AudioSource>();
        music->playOnAwake = false;
        music->loop = true;
        musicSource = music;
    }
    if (!soundSource) {
        auto* sound = gameObject()->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        soundSource = sound;
    }
    musicSource->volume = settings.musicVolume;
    soundSource->volume = settings.soundsVolume;
}

AudioClipPtr AudioController::GetSound(std::string_view name) const {
    // The search runs in list order, so the first of two equal names wins.
    for (const auto& [soundName, clip] : settings.sounds) {
        if (soundName == name) {
            return clip;
        }
    }
    Log::Warning("[Audio Controller]: No sound is called \"" + std::string(name) + "\".");
    return nullptr;
}

void AudioController::PlaySound(const AudioClipPtr& clip, float volume, float pitch) {
    if (!clip || !soundSource) {
        return;
    }
    // Pitch belongs to the shared source, not to the one shot, so each call sets it again.
    soundSource->pitch = pitch;
    soundSource->PlayOneShot(clip, volume);
}

bool AudioController::PlayRandomMusic() {
    if (settings.musicAudioClips.empty()) {
        Log::Warning("[Audio Controller]: No music track is set; the game plays without music.");
        return false;
    }
    // Relies on the upper bound being left out: three tracks give index 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(settings.musicAudioClips.size()));
    PlayMusic(settings.musicAudioClips[static_cast<std::size_t>(pick)]);
    return true;
}

void AudioController::PlayMusic(const AudioClipPtr& clip) {
    if (!clip || !musicSource) {
        return;
    }
    currentMusic = clip;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->Play();
}

void AudioController::StopMusic() {
    if (musicSource) {
        musicSource->Stop();
    }
    currentMusic.reset();
}

bool AudioController::IsMusicPlaying() const {
    return musicSource && musicSource->isPlaying();
}

void AudioController::OnDestroy() {
    // A controller initialised later may have taken over; its registration must survive the end of
    // this one.
    if (current.Get() == this) {
        current.Reset();
    }
}

}  // namespace engine
