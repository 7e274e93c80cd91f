// The level-select menu: which levels are open, the choice of character and what a level then
// plays with, and the holder of the characters kept across scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shooter/flow/CharacterHolder.h"
#include "shooter/flow/HomeMenu.h"
#include "shooter/flow/MainMenu_Level.h"
#include "shooter/flow/ShooterScenes.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

class LevelMenu : public ShooterFixture {
public:
    // The menu, with its level grid open (the buttons set themselves up when first shown).
    void OpenMenu() {
        Load(std::string(ShooterScenes::kMenu));
        HomeMenu::Instance->ShowLevelUI(true);
        Frames(1);
    }
    std::vector<MainMenu_Level*> Buttons() const {
        auto all = engine::FindObjectsOfType<MainMenu_Level>(true);
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->levelNumber < b->levelNumber; });
        return all;
    }
};

TEST_F(LevelMenu, LevelsBeyondTheHighestAreLockedAndTheNextToBeatStandsOut) {
    struct Case {
        int highest;
        int open;      // levels 1..open are playable
        int frontier;  // the one with the other background, 0 for none
    };
    const Case cases[] = {{1, 1, 1}, {3, 3, 3}, {6, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("highest " + std::to_string(c.highest));
        GlobalValue::SetLevelHighest(c.highest);
        OpenMenu();
        const auto buttons = Buttons();
        ASSERT_EQ(buttons.size(), 5u);
        for (MainMenu_Level* b : buttons) {
            const int n = b->levelNumber;
            const bool open = n <= c.open;
            EXPECT_EQ(b->IsLocked(), !open) << n;
            EXPECT_EQ(b->Locked->ActiveSelf(), !open) << n;
            EXPECT_EQ(b->TextLevel->gameObject()->ActiveSelf(), open) << n;
            EXPECT_EQ(b->GetComponent<engine::ui::Button>()->interactable, open) << n;
            EXPECT_EQ(b->backgroundInActive->ActiveSelf(), n == c.frontier) << n;
            EXPECT_EQ(b->backgroundNormal->ActiveSelf(), n != c.frontier) << n;
        }
        FreshWorld();
    }
}

TEST_F(LevelMenu, AnOpenLevelLoadsAndALockedOneDoesNot) {
    GlobalValue::SetLevelHighest(2);
    OpenMenu();
    Buttons()[2]->LoadScene();  // level 3: locked
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), ShooterScenes::kMenu);
    Buttons()[1]->LoadScene();
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level 2");
    EXPECT_EQ(GlobalValue::levelPlaying, 2);
}

TEST_F(LevelMenu, TheChosenCharacterIsSavedAndPlaysTheNextLevel) {
    struct Case {
        int chosen;  // what the menu (or a stale store) holds
        int plays;   // the player id that runs the level
    };
    // Never chosen, each card, and an id no character has.
    const Case cases[] = {{0, content::shooter::kKaiID}, {content::shooter::kNoraID, content::shooter::kNoraID},
                          {content::shooter::kKaiID, content::shooter::kKaiID}, {9, content::shooter::kKaiID}};
    for (const Case& c : cases) {
        SCOPED_TRACE("chosen " + std::to_string(c.chosen));
        OpenMenu();
        if (c.chosen == 9) {
            GlobalValue::SetChooseCharacterID(9);
        } else if (c.chosen != 0) {
            HomeMenu::Instance->ChooseCharacter(c.chosen);
            EXPECT_EQ(engine::PlayerPrefs::GetInt("ChooseCharacterID", -1), c.chosen);
            for (const auto& choice : HomeMenu::Instance->characterChoices) {
                EXPECT_EQ(choice.selectedMark->ActiveSelf(), choice.playerID == c.chosen);
            }
        }
        GlobalValue::levelPlaying = 1;
        HomeMenu::Instance->LoadLevel();
        Frames(3);
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(Player()->playerID, c.plays);
        EXPECT_EQ(engine::FindObjectsOfType<PlayerController>().size(), 1u) << "the placed player went";
        engine::PlayerPrefs::DeleteKey("ChooseCharacterID");
        FreshWorld();
    }
}

TEST_F(LevelMenu, TheFirstCharacterHolderIsKeptAndLaterOnesRemoveThemselves) {
    OpenMenu();
    CharacterHolder* first = CharacterHolder::Instance.Get();
    ASSERT_NE(first, nullptr);
    const auto characters = first->Characters.size();
    Load("Level 1");
    EXPECT_EQ(CharacterHolder::Instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<CharacterHolder>().size(), 1u);
    EXPECT_EQ(first->Characters.size(), characters);
    EXPECT_EQ(first->GetPickedCharacter().name, content::shooter::kKaiTemplate);
}

}  // namespace
}  // namespace shootertest
