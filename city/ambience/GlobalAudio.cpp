/*
 * Plays the click as a one-shot on its own object's audio source; without source or clip, nothing
 * happens.
 */
#include "city/ambience/GlobalAudio.h"

#include "platform/audio/AudioSource.h"

void GlobalAudio::Start() { audioSource = GetComponent<engine::AudioSource>(); }

void GlobalAudio::Click() {
    engine::AudioSource* source = audioSource.Get();
    if (source && clickClip) source->PlayOneShot(clickClip);
}
