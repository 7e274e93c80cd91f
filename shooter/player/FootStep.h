#pragma once
// A footstep sound, played by the run animation's events ("Sound") at each foot fall.
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

class FootStep : public engine::Component {
public:
    engine::AudioClipPtr soundFootStep;
    float soundFootStepVolume = 0.5f;

    void Sound();
    ENGINE_METHODS(FootStep, {"Sound", &FootStep::Sound})
};
