/*
 * Puts a question between the reset button and the wipe: Reset only opens the panel, CancelReset
 * closes it, and ConfirmReset clears the progress and loads the active scene again. Without a
 * panel the handlers still run their other steps.
 */
#include "shooter/flow/ResetData.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/flow/SoundManager.h"

void ResetData::Reset() {
    SoundManager::Click();
    if (engine::GameObject* panel = confirmPanel.Get()) {
        panel->SetActive(true);
    }
}

void ResetData::CancelReset() {
    SoundManager::Click();
    if (engine::GameObject* panel = confirmPanel.Get()) {
        panel->SetActive(false);
    }
}

void ResetData::ConfirmReset() {
    SoundManager::Click();
    GlobalValue::ResetProgress();
    if (engine::GameObject* panel = confirmPanel.Get()) {
        panel->SetActive(false);
    }
    if (const engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
        // A scene with a negative build index is loaded by its name instead.
        if (scene->BuildIndex() >= 0) {
            engine::SceneManager::LoadSceneAsync(scene->BuildIndex());
        } else {
            engine::SceneManager::LoadSceneAsync(scene->Name());
        }
    }
}
