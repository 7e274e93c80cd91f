#pragma once
// The shooter's level-select menu ("Shooter Menu"): the main panel, the level grid, the settings
// with the sound switches and the reset button, the choice of playable character (saved as
// "ChooseCharacterID"), and the ways out to the city, the city's start menu and the feature test.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "shooter/flow/SoundSwitches.h"

namespace engine {
class GameObject;
}

class HomeMenu : public engine::Component {
public:
    static inline engine::Ref<HomeMenu> Instance;

    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> LevelUI;
    engine::Ref<engine::GameObject> LoadingUI;
    engine::Ref<engine::GameObject> SettingsUI;
    SoundSwitches switches;

    // The character cards: each shows its mark while its character is the chosen one.
    struct CharacterChoice {
        int playerID = 1;
        engine::Ref<engine::GameObject> selectedMark;
    };
    std::vector<CharacterChoice> characterChoices;

    void ShowLevelUI(bool open);
    void ShowSettings(bool open);
    void LoadLevel();
    void LoadCity();
    void LoadMenu();
    void LoadTestFeatureScene();
    void TurnSound() { switches.TurnSound(); }
    void TurnMusic() { switches.TurnMusic(); }
    void ChooseCharacter(int playerID);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowChosenCharacter() const;
};
