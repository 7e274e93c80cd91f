/*
 * Gives an aircraft two looping sounds, engine and wind, and shapes them each frame from throttle
 * and speed. Awake fills in missing clips and sources, enabling and disabling start and stop the
 * loops, and Update only adjusts pitch and volume.
 */
#include "platform/kits/aircraft/AircraftAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

AudioSource* MakeLoop(GameObject* go, const AudioClipPtr& clip) {
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->clip = clip;
    // Silent until the first Update sets a level.
    source->volume = 0.0f;
    return source;
}

}  // namespace

void AircraftAudio::Awake() {
    if (!engineClip) engineClip = SoundBank::Get("engine");
    if (!windClip) windClip = SoundBank::Get("wind");
    if (!engineSource) engineSource = MakeLoop(gameObject(), engineClip);
    if (!windSource) windSource = MakeLoop(gameObject(), windClip);
}

void AircraftAudio::OnEnable() {
    for (AudioSource* s : {engineSource.Get(), windSource.Get()})
        if (s && !s->isPlaying()) s->Play();
}

void AircraftAudio::OnDisable() {
    for (AudioSource* s : {engineSource.Get(), windSource.Get()})
        if (s) s->Stop();
}

void AircraftAudio::Update() {
    const auto* plane = GetComponent<AircraftController>();
    const auto* body = GetComponent<Rigidbody>();
    const float throttle = plane ? plane->Throttle() : 0.0f;
    const float speed = body ? Vec3::Magnitude(body->Velocity()) : 0.0f;
    // A full speed of zero or less means no wind share, which also avoids dividing by zero.
    const float speedShare = windFullSpeed > 0.0f ? Mathf::Clamp01(speed / windFullSpeed) : 0.0f;
    if (AudioSource* engine = engineSource.Get()) {
        // Full throttle at half windFullSpeed gives 0.7 + 0.15 = 0.85 of the way from minimum to
        // maximum.
        const float drive = Mathf::Clamp01(0.7f * throttle + 0.3f * speedShare);
        engine->pitch = Mathf::Lerp(enginePitchMin, enginePitchMax, drive);
        engine->volume = Mathf::Lerp(engineVolumeMin, engineVolumeMax, drive);
    }
    // Squared, so half the full speed gives a quarter of windMaxVolume.
    if (AudioSource* wind = windSource.Get()) wind->volume = windMaxVolume * speedShare * speedShare;
}

}  // namespace engine
