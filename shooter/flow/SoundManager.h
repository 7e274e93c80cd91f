#pragma once
// The shooter's sounds: one looping music source and one source of effects, made when the manager
// is created. Every shooter class plays its sounds through the static calls below, which do
// nothing while no manager exists (a test, or a scene without one).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> Instance;

    engine::AudioClipPtr musicsGame;
    float musicsGameVolume = 0.5f;
    engine::AudioClipPtr soundClick;
    engine::AudioClipPtr soundBeginGame;
    engine::AudioClipPtr soundGamefinish;
    engine::AudioClipPtr soundGameover;

    engine::Ref<engine::AudioSource> musicAudio;
    engine::Ref<engine::AudioSource> soundFx;

    static void PlayGameMusic();
    static void PauseMusic(bool isPause);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static void Click();
    // A one-shot at the effects volume (times `volume`); a missing clip plays nothing.
    static void PlaySfx(const engine::AudioClipPtr& clip, float volume = 1.0f);
    // One of the clips, chosen at random; none when there are none.
    static void PlayRandomSfx(const std::vector<engine::AudioClipPtr>& clips, float volume = 1.0f);
    // On the music source the clip becomes its clip at `volume`; on any other a one-shot.
    static void PlaySound(const engine::AudioClipPtr& clip, engine::AudioSource* audioOut, float volume);

    // Each effect played, by clip name: tests and the bot listen.
    static engine::Event<const std::string&>& SoundPlayed();

    void Awake() override;
    void OnDestroy() override;
};
