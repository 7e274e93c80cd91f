/*
 * Plays clips through one shared audio source that is created by the first sound that needs it,
 * and fills gaps in the named sound set from the sound bank.
 */
#include "hospital/core/effects/AudioController.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

namespace {
engine::Ref<engine::AudioSource> source;  // one two-dimensional source in the running scene
}

AudioSounds& AudioController::Sounds() {
    static AudioSounds sounds;
    // Checked on every call, so a sound that is unset later gets its generated clip back. The
    // animal sounds have no fallback here.
    if (!sounds.buttonSound) {
        sounds.buttonSound = engine::SoundBank::Get("click");
    }
    if (!sounds.moneyPickUpSound) {
        sounds.moneyPickUpSound = engine::SoundBank::Get("coin");
    }
    if (!sounds.moneyPlaceSound) {
        sounds.moneyPlaceSound = engine::SoundBank::Get("coin");
    }
    if (!sounds.locationOpenSound) {
        sounds.locationOpenSound = engine::SoundBank::Get("buy");
    }
    return sounds;
}

void AudioController::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) {
        return;
    }
    if (!source) {
        auto* go = engine::GameObject::Create("Audio Controller");
        auto* s = go->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        source = s;
    }
    // Pitch is set on the shared source while volume goes with the single shot, so without this
    // line the previous call's pitch would carry over.
    source->pitch = pitch;
    source->PlayOneShot(clip, volume);
    OnSoundPlayed().Invoke(clip);
}

engine::Event<const engine::AudioClipPtr&>& AudioController::OnSoundPlayed() {
    static engine::Event<const engine::AudioClipPtr&> e;
    return e;
}

}  // namespace Tarvel
