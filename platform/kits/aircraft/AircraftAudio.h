#pragma once
// The sound of an aeroplane: an engine loop whose pitch and loudness follow the throttle and
// the speed, and a wind loop that swells with the speed. It plays while switched on; the
// sources are made on its object when none are given.
#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioSource;

class AircraftAudio : public Component {
public:
    AudioClipPtr engineClip;  // "engine" from the sound bank when empty
    AudioClipPtr windClip;    // "wind" from the sound bank when empty
    Ref<AudioSource> engineSource;
    Ref<AudioSource> windSource;
    float enginePitchMin = 0.7f;
    float enginePitchMax = 1.6f;
    float engineVolumeMin = 0.35f;
    float engineVolumeMax = 0.9f;
    float windMaxVolume = 0.6f;
    float windFullSpeed = 60.0f;  // metres per second at which the wind is loudest

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace engine
