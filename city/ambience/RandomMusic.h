#pragma once
// The car radio: while on, it plays random tracks back to back.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

class RandomMusic : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> clips;
    engine::Ref<engine::AudioSource> audioSource;
    bool playing = false;

    void Awake() override;
    void FixedUpdate() override;
    void music();
    void musicStop();
};
