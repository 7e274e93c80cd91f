/*
 * Passes a hub's destination to the loading screen and, on a refusal, logs it and shows the panel
 * that offers the way back.
 */
#include "city/flow/HubLoader.h"

#include "platform/core/Log.h"
#include "platform/loading/GameLoading.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

bool HubLoader::Request(const std::string& scene) {
    // Noted before the attempt, so refused destinations are in the list as well.
    requested.push_back(scene);
    if (engine::GameLoading::LoadScene(scene)) {
        return true;
    }
    engine::Log::Warning("[Hub]: \"" + engine::SceneManager::ActiveSceneName() + "\" cannot go on to \"" + scene +
                         "\"; it stays with a way back to the menu");
    if (engine::GameObject* panel = unknownPanel.Get()) panel->SetActive(true);
    if (engine::ui::Text* text = unknownText.Get()) {
        text->text = scene.empty() ? std::string("This way leads nowhere yet.")
                                   : "\"" + scene + "\" cannot be opened.";
    }
    return false;
}

void HubLoader::BackToMenu() {
    if (engine::GameLoading::LoadScene(kMenuScene)) return;
    // Reached when the loading screen refuses the menu too: the scene manager then loads it
    // directly, provided the registry knows it.
    if (engine::SceneRegistry::Exists(kMenuScene)) {
        engine::SceneManager::LoadScene(kMenuScene);
    } else {
        engine::Log::Error("[Hub]: there is no menu to go back to");
    }
}
