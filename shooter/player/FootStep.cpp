/*
 * Plays the footstep clip as an effect at its own volume.
 */
#include "shooter/player/FootStep.h"

#include "shooter/flow/SoundManager.h"

void FootStep::Sound() {
    SoundManager::PlaySfx(soundFootStep, soundFootStepVolume);
}
