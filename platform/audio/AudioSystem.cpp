/*
 * Connects the frame loop to the shared mixer. Each frame begins by setting the master volume and
 * pause, and the late update then pushes the fields of registered sources to their voices. Sources
 * add and remove themselves, and the list never holds one twice.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"

namespace engine {

AudioSystem::AudioSystem() {
    AudioMixer::Instance().StopAll();
}
AudioSystem::~AudioSystem() {
    AudioMixer::Instance().StopAll();
}

void AudioSystem::OnFrameBegin() {
    auto& mixer = AudioMixer::Instance();
    mixer.SetMasterVolume(std::clamp(AudioListener::volume, 0.0f, 1.0f));
    // Either flag alone holds the sound, so clearing one does not resume it while the other is
    // set.
    mixer.SetMasterPaused(AudioListener::pause || applicationPaused);
    // Sound runs on real time: slowing the game down does not slow the clips.
    if (!AudioOutput::DeviceOpen()) {
        mixer.Advance(Time::unscaledDeltaTime);
    }
}

void AudioSystem::OnApplicationPause(bool paused) {
    applicationPaused = paused;
    AudioMixer::Instance().SetMasterPaused(AudioListener::pause || applicationPaused);
}

void AudioSystem::OnLateUpdate() {
    // Refs whose source is gone must leave before the loop, which dereferences each one.
    std::erase_if(sources, [](const Ref<AudioSource>& r) { return !r; });
    for (auto& r : sources) {
        r->Sync();
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (std::none_of(sources.begin(), sources.end(),
                     [source](const Ref<AudioSource>& r) { return r.Get() == source; })) {
        sources.emplace_back(source);
    }
}
void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(sources, [source](const Ref<AudioSource>& r) { return r.Get() == source || !r; });
}

}  // namespace engine
