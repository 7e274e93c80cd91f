/*
 * Runs the level-select screen by switching panels and starting scene loads. Awake sets the
 * opening panels, and each way out shows the loading panel before its asynchronous load begins.
 * LoadLevel takes its level from GlobalValue::levelPlaying, so the caller has to set that first,
 * as MainMenu_Level does.
 */
#include "shooter/flow/HomeMenu.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/flow/Show.h"
#include "shooter/flow/SoundManager.h"

void HomeMenu::Awake() {
    Instance = this;
    Show(UI, true);
    Show(LevelUI, false);
    Show(LoadingUI, false);
    Show(SettingsUI, false);
    // The time scale is global and outlives a scene, so a level left while slowed or stopped would
    // otherwise slow the menu too.
    engine::Time::timeScale = 1.0f;
    switches.Apply();
    ShowChosenCharacter();
}

void HomeMenu::Start() {
    SoundManager::PlayGameMusic();
}

void HomeMenu::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void HomeMenu::ShowLevelUI(bool open) {
    SoundManager::Click();
    Show(LevelUI, open);
}

void HomeMenu::ShowSettings(bool open) {
    SoundManager::Click();
    Show(SettingsUI, open);
}

void HomeMenu::LoadLevel() {
    Show(LoadingUI, true);
    engine::SceneManager::LoadSceneAsync(ShooterScenes::LevelScene(GlobalValue::levelPlaying));
}

void HomeMenu::LoadCity() {
    Show(LoadingUI, true);
    engine::SceneManager::LoadSceneAsync(ShooterScenes::CityOrMenu());
}

void HomeMenu::LoadMenu() {
    Show(LoadingUI, true);
    engine::SceneManager::LoadSceneAsync(ShooterScenes::kCityStartMenu);
}

void HomeMenu::LoadTestFeatureScene() {
    GlobalValue::levelPlaying = GlobalValue::kFeatureTestLevel;
    Show(LoadingUI, true);
    engine::SceneManager::LoadSceneAsync(ShooterScenes::kTestAllFeatures);
}

void HomeMenu::ChooseCharacter(int playerID) {
    SoundManager::Click();
    // Saved before the marks are redrawn, because ShowChosenCharacter reads the choice back from
    // the preferences.
    GlobalValue::SetChooseCharacterID(playerID);
    ShowChosenCharacter();
}

void HomeMenu::ShowChosenCharacter() const {
    if (characterChoices.empty()) {
        return;
    }
    // Never chosen (0) means the first character.
    const int id = GlobalValue::ChooseCharacterID();
    // With cards for ids 1, 2 and 3 in that order, a saved 0 marks card 1 and a saved 3 marks card
    // 3; a saved id without a card leaves all of them unmarked.
    const int chosen = id == 0 ? characterChoices.front().playerID : id;
    for (const CharacterChoice& c : characterChoices) {
        Show(c.selectedMark, c.playerID == chosen);
    }
}
