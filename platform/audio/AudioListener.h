#pragma once
// The ears of the scene, usually on the main camera: distance attenuation of clips played at a
// point is measured from here. The static volume and pause act on all sound.
#include "platform/scene/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static inline float volume = 1.0f;
    static inline bool pause = false;
};

}  // namespace engine
