#pragma once
// One step of the start-up object's list: a display name and what it does when run. The modules
// (frame rate, audio, tween, scene loader) are small value types set in the initialiser's editor data.
#include <string>

#include "platform/audio/AudioController.h"
#include "platform/tween/Tween.h"

namespace engine {

class GameObject;

class InitModule {
public:
    virtual ~InitModule() = default;
    virtual const char* ModuleName() const = 0;
    virtual void CreateComponent(GameObject& initialiser) = 0;
};

// Sets the target frame rate: the default, or the screen's refresh rate when set to follow it.
class FrameRateModule : public InitModule {
public:
    bool setFrameRateAutomatically = false;
    int defaultFrameRate = 60;
    int batterySaveFrameRate = 30;
    const char* ModuleName() const override { return "Frame Rate Manager"; }
    void CreateComponent(GameObject& initialiser) override;
    // Only 30, 60, 90 and 120 are offered; anything else falls back to 60.
    static int Allowed(int rate);
};

// Creates the audio controller on the initialiser with the audio settings and, when asked, starts
// a random music track. Without a sound device it says so in the log and the game goes on silently.
class AudioModule : public InitModule {
public:
    AudioSettings audioSettings;
    bool playRandomMusic = true;
    const char* ModuleName() const override { return "Audio Controller"; }
    void CreateComponent(GameObject& initialiser) override;
};

// Creates the tweening facility with its capacities.
class TweenModule : public InitModule {
public:
    TweenSettings settings;  // 300 per frame, 30 per physics step by default
    const char* ModuleName() const override { return "Tween"; }
    void CreateComponent(GameObject& initialiser) override;
};

// Adds the scene loader to the initialiser and starts it with the first scene, or with none.
class SceneLoaderModule : public InitModule {
public:
    bool loadSceneOnStart = false;
    std::string firstScene;
    const char* ModuleName() const override { return "Scene Loader"; }
    void CreateComponent(GameObject& initialiser) override;
};

}  // namespace engine
