/*
 * Plays the shooter's music and effects through static calls that look up the current manager each
 * time and do nothing, or return 0, when there is none. Awake makes the two audio sources, so a
 * call before it has nothing to play on. Effects pass through PlaySfx, which also tells the
 * SoundPlayed listeners; music is played straight on its own source.
 */
#include "shooter/flow/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

namespace {
SoundManager* Live() {
    return SoundManager::Instance.Get();
}
}  // namespace

// The event lives in a function, apart from any manager, so listeners can subscribe before one
// exists and stay subscribed when it is destroyed.
engine::Event<const std::string&>& SoundManager::SoundPlayed() {
    static engine::Event<const std::string&> played;
    return played;
}

void SoundManager::Awake() {
    Instance = this;
    auto* music = gameObject()->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    music->bus = engine::AudioBus::Music;
    music->volume = 0.5f;
    musicAudio = music;
    auto* fx = gameObject()->AddComponent<engine::AudioSource>();
    fx->playOnAwake = false;
    soundFx = fx;
}

void SoundManager::OnDestroy() {
    // Only the current manager clears the reference; a newer one that has taken over stays in
    // place.
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void SoundManager::PlayGameMusic() {
    SoundManager* m = Live();
    if (!m || !m->musicAudio || !m->musicsGame) {
        return;
    }
    m->musicAudio->clip = m->musicsGame;
    m->musicAudio->Play();
}

void SoundManager::PauseMusic(bool isPause) {
    if (SoundManager* m = Live(); m && m->musicAudio) {
        m->musicAudio->mute = isPause;
    }
}

float SoundManager::MusicVolume() {
    SoundManager* m = Live();
    return m && m->musicAudio ? m->musicAudio->volume : 0.0f;
}

void SoundManager::SetMusicVolume(float volume) {
    if (SoundManager* m = Live(); m && m->musicAudio) {
        m->musicAudio->volume = volume;
    }
}

float SoundManager::SoundVolume() {
    SoundManager* m = Live();
    return m && m->soundFx ? m->soundFx->volume : 0.0f;
}

void SoundManager::SetSoundVolume(float volume) {
    if (SoundManager* m = Live(); m && m->soundFx) {
        m->soundFx->volume = volume;
    }
}

void SoundManager::Click() {
    if (SoundManager* m = Live()) {
        PlaySfx(m->soundClick, 1.0f);
    }
}

void SoundManager::PlaySfx(const engine::AudioClipPtr& clip, float volume) {
    SoundManager* m = Live();
    if (!m || !clip || !m->soundFx) {
        return;
    }
    // The source's volume is the effects volume; the one-shot scales it.
    m->soundFx->PlayOneShot(clip, volume);
    // Raised for a silent effect too: a volume of 0 does not stop the event, a missing clip or
    // manager does.
    SoundPlayed().Invoke(clip->name);
}

void SoundManager::PlayRandomSfx(const std::vector<engine::AudioClipPtr>& clips, float volume) {
    if (!clips.empty()) {
        PlaySfx(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))], volume);
    }
}

void SoundManager::PlaySound(const engine::AudioClipPtr& clip, engine::AudioSource* audioOut, float volume) {
    SoundManager* m = Live();
    if (!m || !clip) {
        return;
    }
    // Here the volume stays set on the source afterwards; for an effect it scales just the one
    // shot.
    if (audioOut && audioOut == m->musicAudio.Get()) {
        audioOut->clip = clip;
        audioOut->Play();
        audioOut->volume = volume;
        return;
    }
    PlaySfx(clip, volume);
}
