/*
 * Plays music and one-shot sounds through two audio sources attached to the controller's own game
 * object. Initialise stores the settings and makes this controller the current one, which the
 * static PlaySound looks up. The sources can vanish during a run, so the playing methods call
 * EnsureSources before using them.
 */
#include "platform/audio/AudioController.h"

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
    // Null tracks are dropped here so that PlayRandomMusic can pick any remaining entry.
    std::erase(settings.musicAudioClips, nullptr);
    current = this;
    EnsureSources();
    // Set again because EnsureSources applies volumes only to sources it creates; on a second
    // Initialise, existing ones would keep the old values.
    musicSource->volume = settings.musicVolume;
    soundSource->volume = settings.soundsVolume;
}

void AudioController::EnsureSources() {
    // Made again when something removed them (the city takes the start-up object's sources away).
    if (!musicSource) {
        auto* music = gameObject()->AddComponent<AudioSource>();
        music->playOnAwake = false;
        music->loop = true;
        music->bus = AudioBus::Music;
        music->volume = settings.musicVolume;
        musicSource = music;
    }
    if (!soundSource) {
        auto* sound = gameObject()->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        sound->volume = settings.soundsVolume;
        soundSource = sound;
    }
}

AudioClipPtr AudioController::GetSound(std::string_view name) const {
    AudioClipPtr clip;
    if (!FindSound(name, clip)) {
        Log::Warning("[Audio Controller]: No sound is called \"" + std::string(name) + "\".");
    }
    return clip;
}

// The first entry with the name wins, and `clip` stays untouched when none matches, which is why
// GetSound then returns null.
bool AudioController::FindSound(std::string_view name, AudioClipPtr& clip) const {
    for (const auto& [soundName, sound] : settings.sounds) {
        if (soundName == name) {
            clip = sound;
            return true;
        }
    }
    return false;
}

void AudioController::PlaySound(const AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) {
        return;
    }
    AudioController* controller = Instance();
    // Without a controller, one is made with default settings, so a sound can be played before any
    // setup.
    if (!controller) {
        controller = GameObject::Create("Audio Controller")->AddComponent<AudioController>();
        controller->Initialise({});
    }
    controller->EnsureSources();
    if (AudioSource* source = controller->soundSource.Get()) {
        // All sounds share this source, so the pitch is written on each call; otherwise the
        // previous sound's pitch would carry over.
        source->pitch = pitch;
        source->PlayOneShot(clip, volume);
    }
    OnSoundPlayed().Invoke(clip);
}

Event<const AudioClipPtr&>& AudioController::OnSoundPlayed() {
    static Event<const AudioClipPtr&> event;
    return event;
}

bool AudioController::PlayRandomMusic() {
    if (settings.musicAudioClips.empty()) {
        Log::Warning("[Audio Controller]: No music track is set; the game plays without music.");
        return false;
    }
    // The index is valid only while Range excludes its upper bound: three tracks need a pick from
    // 0 to 2.
    const int pick = Random::Range(0, static_cast<int>(settings.musicAudioClips.size()));
    PlayMusic(settings.musicAudioClips[static_cast<std::size_t>(pick)]);
    return true;
}

void AudioController::PlayMusic(const AudioClipPtr& clip) {
    if (!clip) {
        return;
    }
    EnsureSources();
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
    // A newer controller may have taken over through Initialise; destroying an older one must not
    // clear it.
    if (current.Get() == this) {
        current.Reset();
    }
}

}  // namespace engine
