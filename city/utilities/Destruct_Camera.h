#pragma once
// Shoots breakable things through the pointer: on the camera's object, while the primary button
// (or a touch) is held over something, it fires at most once every `gunShotFrequency` seconds,
// plays a shot and breaks what it hit if that can break.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class Destruct_Camera : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> shotSound;
    float removeDebrisDelay = 5.0f;  // seconds the pieces stay
    float impactForce = 10.0f;
    float gunShotFrequency = 0.3f;  // seconds between shots
    bool inCycle = false;
    engine::Ref<engine::GameObject> smoke;  // the last smoke copy

    void Update() override;

private:
    float cycleLeft = 0.0f;  // scaled seconds until the next shot may go
};
