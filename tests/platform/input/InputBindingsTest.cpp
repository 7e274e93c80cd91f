// The binding table: defaults read through Input, rebinding and its conflicts, the saved form
// across a restart of the preferences, broken saved entries and the reset.
#include "platform/input/InputBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/KeyNames.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"
#include "tests/platform/app/TestDir.h"

namespace {

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestDir;

InputAction Flying(const char* name, KeyCode key) {
    InputAction a;
    a.name = name;
    a.label = name;
    a.group = "Flying";
    a.keys = {key, KeyCode::None};
    return a;
}

class InputBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
        InputBindings::Clear();
        // A second group that shares keys with walking, as the flying kits do.
        InputBindings::Define(Flying("Climb", KeyCode::Space));
        InputBindings::Define(Flying("Descend", KeyCode::LeftShift));
        InputBindings::LoadSaved();
    }
    void TearDown() override {
        InputBindings::Clear();
        PlayerPrefs::Close();
    }
    // What a restart does: the store closed and opened again, the table built again and read back.
    void Restart() {
        ASSERT_TRUE(PlayerPrefs::Close());
        InputBindings::Clear();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
        InputBindings::Define(Flying("Climb", KeyCode::Space));
        InputBindings::Define(Flying("Descend", KeyCode::LeftShift));
        InputBindings::LoadSaved();
    }
    void Frame() { world.Frame(1.0f / 60.0f); }
    static std::string Saved(const char* action) {
        return PlayerPrefs::GetString(std::string(InputBindings::kPrefsPrefix) + action, "(none)");
    }

    TestDir dir;
    World world;
};

TEST_F(InputBindingsTest, DefaultsAreTheKeysTheGameAlwaysHad) {
    struct Case {
        const char* action;
        KeyCode key1, key2, button;
    };
    const Case cases[] = {
        {"MoveForward", KeyCode::W, KeyCode::UpArrow, KeyCode::JoystickButton10},
        {"MoveBack", KeyCode::S, KeyCode::DownArrow, KeyCode::JoystickButton11},
        {"MoveLeft", KeyCode::A, KeyCode::LeftArrow, KeyCode::JoystickButton12},
        {"MoveRight", KeyCode::D, KeyCode::RightArrow, KeyCode::JoystickButton13},
        {"Jump", KeyCode::Space, KeyCode::None, KeyCode::JoystickButton0},
        {"Fire1", KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::None},
        {"Submit", KeyCode::Return, KeyCode::None, KeyCode::JoystickButton0},
        {"Cancel", KeyCode::Escape, KeyCode::None, KeyCode::JoystickButton1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const InputAction* a = InputBindings::Find(c.action);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->keys[0], c.key1);
        EXPECT_EQ(a->keys[1], c.key2);
        EXPECT_EQ(a->button, c.button);
        // Every bound key and button drives the action through the engine's own reader.
        for (KeyCode k : {c.key1, c.key2, c.button}) {
            if (k == KeyCode::None) continue;
            InputFeed::KeyDown(k);
            Frame();
            EXPECT_TRUE(Input::GetButtonDown(c.action)) << KeyName(k);
            EXPECT_TRUE(InputBindings::Held(c.action)) << KeyName(k);
            InputFeed::KeyUp(k);
            Frame();
            EXPECT_TRUE(Input::GetButtonUp(c.action)) << KeyName(k);
            EXPECT_FALSE(Input::GetButton(c.action)) << KeyName(k);
        }
    }
    // The engine's own buttons stay off the page and out of the saved form.
    std::vector<std::string> listed;
    for (const InputAction* a : InputBindings::Listed()) listed.push_back(a->name);
    EXPECT_EQ(listed, (std::vector<std::string>{"MoveForward", "MoveBack", "MoveLeft", "MoveRight", "Jump",
                                                "Climb", "Descend"}));
}

TEST_F(InputBindingsTest, AWalkRebindDrivesTheAxesAndTheOldKeyNoLonger) {
    ASSERT_TRUE(InputBindings::Bind("MoveForward", BindingSlot::Key1, KeyCode::I).bound);
    InputFeed::KeyDown(KeyCode::W);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    InputFeed::KeyUp(KeyCode::W);
    InputFeed::KeyDown(KeyCode::I);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    InputFeed::KeyUp(KeyCode::I);
    // The d-pad is the pad's share of the same actions.
    InputFeed::KeyDown(KeyCode::JoystickButton12);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    InputFeed::KeyUp(KeyCode::JoystickButton12);
    Frame();
    // While a page listens for a key, nothing acts: not the axes, not the buttons.
    InputBindings::SetSuspended(true);
    InputFeed::KeyDown(KeyCode::I);
    InputFeed::KeyDown(KeyCode::Space);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    InputBindings::SetSuspended(false);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(InputBindingsTest, AKeyTakenFromAConflictingActionMovesAndIsSaid) {
    struct Case {
        const char* what;
        const char* action;
        BindingSlot slot;
        KeyCode key;
        std::vector<std::string> takenFrom;
        const char* message;  // a part of the line the page shows
    };
    const Case cases[] = {
        // Walking is used everywhere, so it conflicts with every group.
        {"from walking",
         "Jump",
         BindingSlot::Key1,
         KeyCode::W,
         {"MoveForward"},
         "W moved from Move forward to Jump"},
        // Flying and walking-and-jumping are apart: the flying keys may repeat the jump's.
        {"no conflict across groups",
         "Jump",
         BindingSlot::Key2,
         KeyCode::LeftShift,
         {},
         "Left Shift now works for Jump / handbrake"},
        {"within a group",
         "Climb",
         BindingSlot::Key1,
         KeyCode::LeftShift,
         {"Descend"},
         "Descend has no key or button now"},
        {"a pad button",
         "MoveBack",
         BindingSlot::Button,
         KeyCode::JoystickButton0,
         {"Jump"},
         "Pad A moved from"},
        {"the same key again",
         "MoveLeft",
         BindingSlot::Key1,
         KeyCode::A,
         {},
         "A already works for Move left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InputBindings::ResetToDefaults();
        const BindResult r = InputBindings::Bind(c.action, c.slot, c.key);
        EXPECT_TRUE(r.bound);
        EXPECT_EQ(r.takenFrom, c.takenFrom);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        const InputAction* a = InputBindings::Find(c.action);
        EXPECT_TRUE(a->Has(c.key));
        for (const auto& other : c.takenFrom) {
            EXPECT_FALSE(InputBindings::Find(other)->Has(c.key)) << other;
            EXPECT_EQ(Saved(other.c_str()), InputBindings::Encode(*InputBindings::Find(other)));
        }
        // After the move no conflicting action shares the key.
        EXPECT_TRUE(InputBindings::ConflictsOf(c.action).empty());
    }
    // A key put in the action's other slot leaves the first one, so it is never bound twice.
    InputBindings::ResetToDefaults();
    InputBindings::Bind("MoveForward", BindingSlot::Key2, KeyCode::W);
    EXPECT_EQ(InputBindings::Find("MoveForward")->keys[0], KeyCode::None);
    EXPECT_EQ(InputBindings::Find("MoveForward")->keys[1], KeyCode::W);
}

TEST_F(InputBindingsTest, WrongKindsAndUnknownActionsAreRefusedAndChangeNothing) {
    struct Case {
        const char* action;
        BindingSlot slot;
        KeyCode key;
        const char* message;
    };
    const Case cases[] = {
        {"Jump", BindingSlot::Button, KeyCode::K, "K is not a gamepad button"},
        {"Jump", BindingSlot::Key2, KeyCode::JoystickButton3, "Y is not a key"},
        {"NoSuchAction", BindingSlot::Key1, KeyCode::K, "There is no action called NoSuchAction"},
        {"Fire1", BindingSlot::Key1, KeyCode::K, "There is no action called Fire1"},  // not the player's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const BindResult r = InputBindings::Bind(c.action, c.slot, c.key);
        EXPECT_FALSE(r.bound);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    for (const InputAction* a : InputBindings::Listed()) {
        EXPECT_EQ(*a, *InputBindings::Defaults(a->name)) << a->name;
        EXPECT_FALSE(PlayerPrefs::HasKey(std::string(InputBindings::kPrefsPrefix) + a->name)) << a->name;
    }
    // An action nobody defined reads false and says so once.
    LogCapture log;
    EXPECT_FALSE(Input::GetButton("Hover"));
    EXPECT_FALSE(Input::GetButtonDown("Hover"));
    EXPECT_EQ(log.Problems("Input Button Hover is not setup"), 1);
}

TEST_F(InputBindingsTest, ChangesAreKeptAcrossARestartAndResetDeletesThem) {
    InputBindings::Bind("Jump", BindingSlot::Key2, KeyCode::J);
    InputBindings::Bind("Climb", BindingSlot::Key1, KeyCode::R);
    InputBindings::Bind("MoveRight", BindingSlot::Button, KeyCode::None);  // emptied on purpose
    EXPECT_EQ(Saved("Jump"), "Space J JoystickButton0");
    EXPECT_EQ(Saved("MoveRight"), "D RightArrow None");
    EXPECT_EQ(Saved("MoveBack"), "(none)");  // untouched actions write nothing
    Restart();
    EXPECT_EQ(InputBindings::Find("Jump")->keys[1], KeyCode::J);
    EXPECT_EQ(InputBindings::Find("Climb")->keys[0], KeyCode::R);
    EXPECT_EQ(InputBindings::Find("MoveRight")->button, KeyCode::None);
    // An action defined after the saved ones were read (a kit waking later) reads its own.
    PlayerPrefs::SetString("Controls.Hover", "H None JoystickButton9");
    InputAction hover = Flying("Hover", KeyCode::G);
    InputBindings::Define(hover);
    EXPECT_EQ(InputBindings::Find("Hover")->keys[0], KeyCode::H);
    EXPECT_EQ(InputBindings::Find("Hover")->button, KeyCode::JoystickButton9);
    // Binding an action back to its defaults removes its entry rather than keeping a copy.
    InputBindings::Bind("Jump", BindingSlot::Key2, KeyCode::None);
    EXPECT_EQ(Saved("Jump"), "(none)");

    InputBindings::ResetToDefaults();
    for (const InputAction* a : InputBindings::Listed()) {
        EXPECT_EQ(*a, *InputBindings::Defaults(a->name)) << a->name;
        EXPECT_FALSE(PlayerPrefs::HasKey(std::string(InputBindings::kPrefsPrefix) + a->name)) << a->name;
    }
    Restart();
    EXPECT_EQ(InputBindings::Find("Climb")->keys[0], KeyCode::Space);

    // Wiping every preference (the game's reset) takes the controls with it, in memory as well.
    InputBindings::Bind("Climb", BindingSlot::Key1, KeyCode::R);
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(InputBindings::Find("Climb")->keys[0], KeyCode::Space);
}

TEST_F(InputBindingsTest, ABrokenSavedEntryIsLoggedLeftAloneAndTheDefaultsUsed) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "three key names are expected, 0 found"},
        {"Space J", "three key names are expected, 2 found"},
        {"Space J JoystickButton0 K", "more than three keys"},
        {"Space Banana None", "\"Banana\" is no key"},
        {"JoystickButton2 None None", "JoystickButton2 is not a key"},
        {"Space None K", "K is not a gamepad button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::SetString("Controls.Jump", c.text);
        Restart();
        LogCapture log;
        InputBindings::LoadSaved();
        EXPECT_EQ(log.Problems(c.error), 1);
        EXPECT_EQ(log.Problems("the saved controls of Jump"), 1);
        EXPECT_EQ(*InputBindings::Find("Jump"), *InputBindings::Defaults("Jump"));
        // The entry is kept as it was, for whoever wrote it to look at.
        EXPECT_EQ(Saved("Jump"), c.text);
    }
    // A readable entry round-trips exactly.
    InputAction a = *InputBindings::Find("Jump");
    a.keys = {KeyCode::Mouse1, KeyCode::Alpha7};
    a.button = KeyCode::JoystickButton13;
    InputAction back = *InputBindings::Defaults("Jump");
    std::string error;
    ASSERT_TRUE(InputBindings::Decode(InputBindings::Encode(a), back, error)) << error;
    EXPECT_EQ(back, a);
}

}  // namespace
