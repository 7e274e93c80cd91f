/*
 * While on, checks at each physics step whether the source has gone quiet and then starts a random
 * clip. The same clip can come up twice running.
 */
#include "city/ambience/RandomMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

void RandomMusic::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void RandomMusic::FixedUpdate() {
    engine::AudioSource* source = audioSource.Get();
    if (!playing || !source || source->isPlaying() || clips.empty()) return;
    source->clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    // A looping clip would never finish, so no other would get its turn.
    source->loop = false;
    source->Play();
}

void RandomMusic::music() { playing = true; }

void RandomMusic::musicStop() {
    // With the flag still set, the next FixedUpdate would start another clip.
    playing = false;
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}
