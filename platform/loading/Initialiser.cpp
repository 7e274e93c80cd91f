/*
 * Runs the start-up modules one after another in list order when the initialiser awakes, handing
 * each the initialiser's own object. Modules either set global state, such as the frame rate and
 * the tween capacities, or put a component on that object and initialise it. A component that is
 * already there is reused, so running a module again does not add a second one. The object is kept
 * across scene loads, because the scene loader may replace the scene while these components are
 * still needed.
 */
#include "platform/loading/Initialiser.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace engine {

int FrameRateModule::Allowed(int rate) {
    // For example, 90 is kept, while 45 becomes 60.
    return rate == 30 || rate == 60 || rate == 90 || rate == 120 ? rate : 60;
}

void FrameRateModule::CreateComponent(GameObject&) {
    // The screen's own rate is used as it is; only the default goes through the allowed list.
    Application::targetFrameRate =
        setFrameRateAutomatically ? Screen::refreshRate : Allowed(defaultFrameRate);
}

void AudioModule::CreateComponent(GameObject& initialiser) {
    AudioController* controller = initialiser.GetComponent<AudioController>();
    if (!controller) {
        controller = initialiser.AddComponent<AudioController>();
    }
    controller->Initialise(audioSettings);
    if (!AudioOutput::DeviceOpen()) {
        // Headless runs have no device by design; a window without one is worth a warning.
        const char* line = "[Audio Controller]: No sound device is open; the game goes on without sound.";
        if (Application::isHeadless) {
            Log::Info(line);
        } else {
            Log::Warning(line);
        }
    }
    if (playRandomMusic) {
        controller->PlayRandomMusic();
    }
}

void TweenModule::CreateComponent(GameObject&) {
    Tween::Init(settings);
}

void SceneLoaderModule::CreateComponent(GameObject& initialiser) {
    SceneLoader* loader = initialiser.GetComponent<SceneLoader>();
    if (!loader) {
        loader = initialiser.AddComponent<SceneLoader>();
    }
    // An empty name is the signal for loading nothing, so the configured scene is passed on only
    // when the switch is set.
    loader->Initialise(loadSceneOnStart ? firstScene : std::string());
}

void SceneLoader::Initialise(const std::string& scene) {
    firstScene = scene;
    if (firstScene.empty()) {
        return;
    }
    // Checked first so that an unknown name ends in a log line and the current scene stays.
    if (!SceneRegistry::Exists(firstScene)) {
        Log::Error("[Scene Loader]: No scene is called \"" + firstScene + "\".");
        return;
    }
    SceneManager::LoadScene(firstScene);
}

void Initialiser::Awake() {
    if (initialised) {
        return;
    }
    // Set before the modules run, so a second Awake cannot run them again.
    initialised = true;
    DontDestroyOnLoad(gameObject());
    for (const auto& module : initModules) {
        if (!module) {
            continue;
        }
        // The name is noted before the module runs, so the list shows modules started, with null
        // entries left out.
        runModules.emplace_back(module->ModuleName());
        module->CreateComponent(*gameObject());
    }
}

}  // namespace engine
