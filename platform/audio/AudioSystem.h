#pragma once
// Steps the sound each frame: keeps every enabled source's voices in line with its fields and,
// when no device pulls samples (headless), moves the voices on by the frame's real time.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/System.h"

namespace engine {

class AudioSource;

class AudioSystem final : public System {
public:
    AudioSystem();
    ~AudioSystem() override;  // silences every voice of the world
    void OnFrameBegin() override;
    void OnLateUpdate() override;
    // The game's sound stops while the application is paused.
    void OnApplicationPause(bool paused) override;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    std::vector<Ref<AudioSource>> sources;
    bool applicationPaused = false;
};

}  // namespace engine
