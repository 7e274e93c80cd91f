#pragma once
// The interface's click, reachable from any button through the one live instance.
#include "city/core/Singleton.h"
#include "platform/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

class GlobalAudio : public Singleton<GlobalAudio> {
public:
    engine::AudioClipPtr clickClip;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void Click();
};
