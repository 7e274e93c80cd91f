// The game's controls as a player finds them: every action the game reads on the controls page,
// the page reached from the settings windows, a rebind there that the game then obeys, and the
// README's controls table matching the defaults.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/GameControls.h"
#include "content/ServicesContent.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ControlsPage.h"
#include "platform/ui/Text.h"
#include "tests/services/ServicesRig.h"

using namespace engine;

namespace {

// Strips spaces and tabs from both ends. A blank string gives no start position and comes back
// empty, so an empty table cell compares equal to an action without a button. For " Space " the
// ends are 1 and 5, and the five characters from 1 are kept.
std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The rows of the first table under "## Controls": action -> its cells.
std::map<std::string, std::vector<std::string>> ControlsTable(const std::string& readme) {
    std::map<std::string, std::vector<std::string>> rows;
    std::istringstream in(readme);
    bool inSection = false, inTable = false;
    for (std::string line; std::getline(in, line);) {
        // A prefix test: "### " does not match because its third character is not a space, so
        // subheadings inside the section neither end it nor restart it.
        if (line.rfind("## ", 0) == 0) {
            if (inSection) break;
            inSection = line == "## Controls";
            continue;
        }
        if (!inSection) continue;
        // Prose between the heading and the table is skipped, but the first line without a leading
        // bar after the table has begun ends the search, so a second table in the section is not
        // read.
        if (line.rfind("|", 0) != 0) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        std::vector<std::string> cells;
        // Dropping the leading bar makes the action name cell 0. "| Run | Left Shift | | |" gives
        // "Run", "Left Shift" and two empty cells; nothing is added after the closing bar because
        // the stream is already at its end.
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trim(cell));
        // Skips the heading row and the dashed rule under it, which would otherwise count as
        // actions.
        if (cells.empty() || cells[0] == "action" || cells[0].rfind("---", 0) == 0) continue;
        // A repeated action replaces the earlier row.
        rows[cells[0]] = cells;
    }
    return rows;
}

class GameControlsTest : public ServicesRig {
protected:
    // The action table is reached through static calls and outlives a test, so it is emptied
    // before the content registers again. Saved bindings are read only after that registration.
    void SetUp() override {
        ServicesRig::SetUp();
        InputBindings::Clear();
        content::RegisterAll();
        InputBindings::LoadSaved();
        InputSystem::Ensure();
    }
    void TearDown() override {
        SceneRegistry::Clear();
        InputBindings::Clear();
        ServicesRig::TearDown();
    }
};

}  // namespace

TEST_F(GameControlsTest, EveryKitAndGameActionIsListedWithTodaysKeys) {
    // An empty button text means the action is expected to have no gamepad binding.
    struct Case {
        const char* action;
        const char* group;
        const char* keys;  // as the page and the README say them
        const char* button;
    };
    const Case cases[] = {
        {"Jump", "On foot and driving", "Space", "A"},
        {"EnterExit", "On foot and driving", "F", "Y"},
        {"Run", "On foot and driving", "Left Shift", ""},
        {"TurnLeft", "On foot and driving", "mouse drag or Q", ""},
        {"TurnRight", "On foot and driving", "mouse drag or E", ""},
        {"ZoomIn", "Everywhere", "mouse wheel up", "LB"},
        {"ZoomOut", "Everywhere", "mouse wheel down", "RB"},
        {"Climb", "Flying", "Space", "right stick up or right trigger"},
        {"Descend", "Flying", "Left Shift", "right stick down or left trigger"},
        {"SlideLeft", "Flying", "Q", "right stick left"},
        {"SlideRight", "Flying", "E", "right stick right"},
        {"Shoot", "Shooting levels", "Space", "A"},
        {"MoveForward", "Everywhere", "W or Up", "left stick or D-pad up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const InputAction* a = InputBindings::Find(c.action);
        // Stops the whole test at the first missing action, because the checks below read through
        // the pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->listed);
        EXPECT_EQ(a->group, c.group);
        EXPECT_EQ(InputBindings::KeysText(*a), c.keys);
        EXPECT_EQ(InputBindings::ButtonText(*a), c.button);
    }
    // Out of the box nothing the player can press does two things at once.
    for (const InputAction* a : InputBindings::Listed()) {
        // Space serves Jump, Climb and Shoot, and Left Shift serves Run and Descend, yet no
        // conflict is expected: those actions sit in different groups.
        EXPECT_TRUE(InputBindings::ConflictsOf(a->name).empty()) << a->name;
    }
}

// The check runs one way, from the listed actions to the README, so a leftover row for an action
// that no longer exists goes unnoticed. Rows are looked up by label, not by the action's internal
// name.
TEST_F(GameControlsTest, TheReadmeTableShowsEveryActionWithItsDefaults) {
    std::ifstream in(std::string(SORVIK_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const auto rows = ControlsTable(text.str());
    ASSERT_FALSE(rows.empty()) << "README.md has no controls table";
    for (const InputAction* a : InputBindings::Listed()) {
        SCOPED_TRACE(a->name);
        auto it = rows.find(a->label);
        ASSERT_NE(it, rows.end()) << "README.md's controls table has no row \"" << a->label << "\"";
        // Cell 3 is read below, so a shorter row has to stop the test here.
        ASSERT_GE(it->second.size(), 4u);
        // | action | keyboard and mouse | touch | gamepad |
        EXPECT_EQ(it->second[1], InputBindings::KeysText(*a));
        // The touch column, cell 2, is not compared with anything.
        EXPECT_EQ(it->second[3], InputBindings::ButtonText(*a));
    }
}

TEST_F(GameControlsTest, TheSettingsWindowsOpenThePageAndARebindThereIsWhatTheGameReads) {
    World world;
    SceneManager::LoadScene(content::kServicesScene);
    world.Frame(0.05f);
    world.Frame(0.05f);
    // The script's waits give each window time to open before the next tap looks for a button in
    // it.
    ASSERT_TRUE(Play(world, "tap SettingsButton\nwait 0.2\ntap ControlsButton\nwait 0.2\n"));
    auto* page = FindObjectOfType<ui::ControlsPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsOpen());
    // The quotes keep a name with spaces together as one tap target.
    ASSERT_TRUE(Play(world, "tap \"Bind EnterExit Key1\"\nwait 0.1\nkey G\nwait 0.1\n"));
    EXPECT_EQ(InputBindings::Find("EnterExit")->keys[0], KeyCode::G);
    // The saved text holds both keys and then the gamepad button. Only the first key was rebound,
    // so the empty second slot and the button must come through unchanged.
    EXPECT_EQ(PlayerPrefs::GetString("Controls.EnterExit"), "G None JoystickButton3");
    ASSERT_TRUE(Play(world, "tap ControlsDone\nwait 0.1\n"));
    EXPECT_FALSE(page->IsOpen());
    // The game obeys the new key and no longer the old one.
    InputFeed::KeyDown(KeyCode::F);
    world.Frame(0.05f);
    EXPECT_FALSE(Input::GetButtonDown("EnterExit"));
    // F is let go before G goes down, so the second check can only be answered by the new key.
    InputFeed::KeyUp(KeyCode::F);
    InputFeed::KeyDown(KeyCode::G);
    world.Frame(0.05f);
    EXPECT_TRUE(Input::GetButtonDown("EnterExit"));
    InputFeed::KeyUp(KeyCode::G);
    // One more frame takes in the release, so G is not still held when the next scene loads.
    world.Frame(0.05f);

    // The shooter's settings window leads to the same page, which shows the change.
    SceneManager::LoadScene("Shooter Menu");
    world.Frame(0.05f);
    world.Frame(0.05f);
    ASSERT_TRUE(Play(world, "tap SettingsButton\nwait 0.3\ntap ControlsButton\nwait 0.2\n"));
    // Looked up again because the page found earlier belonged to the scene that has just been
    // replaced.
    page = FindObjectOfType<ui::ControlsPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsOpen());
    GameObject* cell = GameObject::Find(ui::ControlsPage::CellName("EnterExit", BindingSlot::Key1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponentInChildren<ui::Text>()->text, "G");
}
