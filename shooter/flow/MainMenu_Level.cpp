/*
 * Turns a button's object name into a level number, then locks or highlights the button by the
 * highest unlocked level. The name has to be in place before Start. A press goes to LoadScene,
 * which stores the number in GlobalValue and leaves the load to HomeMenu.
 */
#include "shooter/flow/MainMenu_Level.h"

#include <charconv>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shooter/flow/GlobalValue.h"
#include "shooter/flow/HomeMenu.h"
#include "shooter/flow/Show.h"
#include "shooter/flow/SoundManager.h"

void MainMenu_Level::Start() {
    const std::string& name = gameObject()->Name();
    int parsed = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // The whole name has to be a number: "12" gives 12, while "12b" stops early and "Level" fails.
    // Both of these end as 0, which is locked below.
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning("[Shooter]: the level button \"" + name + "\" has no level number");
        parsed = 0;
    }
    levelNumber = parsed;
    Show(backgroundNormal, true);
    Show(backgroundInActive, false);
    auto* button = GetComponent<engine::ui::Button>();
    // With 4 as the highest unlocked level, buttons 1 to 4 are open and 5 is locked; 4 also gets
    // the other background.
    locked = levelNumber < 1 || levelNumber > GlobalValue::LevelHighest();
    if (engine::ui::Text* label = TextLevel.Get()) {
        label->gameObject()->SetActive(!locked);
        label->text = std::to_string(levelNumber);
    }
    Show(Locked, locked);
    if (button) {
        button->interactable = !locked;
    }
    if (!locked && levelNumber == GlobalValue::LevelHighest()) {
        Show(backgroundNormal, false);
        Show(backgroundInActive, true);
    }
}

void MainMenu_Level::LoadScene() {
    if (locked) {
        return;
    }
    GlobalValue::levelPlaying = levelNumber;
    SoundManager::Click();
    if (HomeMenu* menu = HomeMenu::Instance.Get()) {
        menu->LoadLevel();
    }
}
