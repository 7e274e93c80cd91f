/*
 * Keeps the button images and the volumes in step with the two switches in GlobalValue, which are
 * the shared state here. The toggles flip a switch first, since ShowImages and the volume both
 * read the new value.
 */
#include "shooter/flow/SoundSwitches.h"

#include "platform/ui/Image.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/flow/SoundManager.h"

void SoundSwitches::ShowImages() const {
    if (engine::ui::Image* image = soundImage.Get()) {
        image->sprite = GlobalValue::isSound ? soundImageOn : soundImageOff;
    }
    if (engine::ui::Image* image = musicImage.Get()) {
        image->sprite = GlobalValue::isMusic ? musicImageOn : musicImageOff;
    }
}

void SoundSwitches::Apply() const {
    ShowImages();
    // Only silences: a switch that is on leaves the volume as it already is.
    if (!GlobalValue::isSound) {
        SoundManager::SetSoundVolume(0.0f);
    }
    if (!GlobalValue::isMusic) {
        SoundManager::SetMusicVolume(0.0f);
    }
}

void SoundSwitches::TurnSound() const {
    GlobalValue::isSound = !GlobalValue::isSound;
    ShowImages();
    SoundManager::SetSoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
    // The click comes after the volume change, so it plays at full effects volume when the sound
    // goes on and at 0 when it goes off.
    SoundManager::Click();
}

void SoundSwitches::TurnMusic() const {
    GlobalValue::isMusic = !GlobalValue::isMusic;
    ShowImages();
    const SoundManager* manager = SoundManager::Instance.Get();
    SoundManager::SetMusicVolume(GlobalValue::isMusic && manager ? manager->musicsGameVolume : 0.0f);
    SoundManager::Click();
}
