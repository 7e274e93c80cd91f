// The controls and sound page as a player works it: a cell clicked, a key pressed, a conflict
// said on the status line, Esc and Backspace while listening, the reset, and the sliders.
#include "platform/ui/ControlsPage.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioVolumes.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/app/TestDir.h"
#include "tests/platform/ui/UIFixture.h"

namespace uitest {
namespace {

using testing_support::TestDir;

InputAction Flying(const char* name, const char* label, KeyCode key) {
    InputAction a;
    a.name = name;
    a.label = label;
    a.group = "Flying";
    a.keys = {key, KeyCode::None};
    return a;
}

class ControlsPageTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Screen::width = 1280;
        Screen::height = 720;
        ASSERT_FALSE(dir.path.empty());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
        InputBindings::Clear();
        InputBindings::Define(Flying("Climb", "Climb", KeyCode::Space));
        InputBindings::Define(Flying("Descend", "Descend", KeyCode::LeftShift));
        InputBindings::LoadSaved();
        AudioVolumes::LoadSaved();
        page = ControlsPage::Build();
        Frame();
    }
    void TearDown() override {
        InputBindings::Clear();
        AudioVolumes::Reset();
        PlayerPrefs::Close();
        UIFixture::TearDown();
    }
    Vector2 Centre(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        Rect r;
        if (go) {
            EXPECT_TRUE(RectOf(go)->ScreenRect(r)) << name;
        }
        return r.center();
    }
    std::string CellText(const std::string& action, BindingSlot slot) {
        GameObject* cell = GameObject::Find(ControlsPage::CellName(action, slot));
        return cell ? cell->GetComponentInChildren<Text>()->text : std::string("(no cell)");
    }
    void Key(KeyCode k) {
        InputFeed::KeyDown(k);
        Frame();
        InputFeed::KeyUp(k);
        Frame();
    }

    TestDir dir;
    ControlsPage* page = nullptr;
};

TEST_F(ControlsPageTest, ClickingACellAndPressingAKeyRebindsItAndSaysWhatMoved) {
    EXPECT_FALSE(page->IsOpen());
    page->Open();
    Frame();
    ASSERT_TRUE(page->IsOpen());
    EXPECT_TRUE(InputBindings::Suspended());
    EXPECT_EQ(CellText("Jump", BindingSlot::Key1), "Space");
    EXPECT_EQ(CellText("MoveForward", BindingSlot::Key2), "Up");
    EXPECT_EQ(CellText("MoveForward", BindingSlot::Button), "D-pad up");

    Click(Centre(ControlsPage::CellName("Jump", BindingSlot::Key1)));
    ASSERT_TRUE(page->Listening());
    EXPECT_EQ(CellText("Jump", BindingSlot::Key1), "press a key");
    // The key the player presses to choose walks nobody anywhere: the actions are held.
    InputFeed::KeyDown(KeyCode::W);
    Frame();
    EXPECT_FALSE(Input::GetButton("MoveForward"));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    InputFeed::KeyUp(KeyCode::W);
    Frame();
    EXPECT_FALSE(page->Listening());
    EXPECT_EQ(CellText("Jump", BindingSlot::Key1), "W");
    EXPECT_EQ(CellText("MoveForward", BindingSlot::Key1), "\xE2\x80\x94");  // the dash of an empty cell
    EXPECT_NE(page->Status().find("W moved from Move forward to Jump / handbrake"), std::string::npos)
        << page->Status();
    EXPECT_EQ(PlayerPrefs::GetString("Controls.Jump"), "W None JoystickButton0");
    EXPECT_EQ(PlayerPrefs::GetString("Controls.MoveForward"), "None UpArrow JoystickButton10");

    // A pad cell takes only the pad's buttons.
    Click(Centre(ControlsPage::CellName("Climb", BindingSlot::Button)));
    Key(KeyCode::K);
    EXPECT_TRUE(page->Listening());
    Key(KeyCode::JoystickButton3);
    EXPECT_FALSE(page->Listening());
    EXPECT_EQ(CellText("Climb", BindingSlot::Button), "Y");

    // Esc gives up, Backspace empties the cell; the row of an action left with nothing says so.
    Click(Centre(ControlsPage::CellName("Descend", BindingSlot::Key1)));
    Key(KeyCode::Escape);
    EXPECT_FALSE(page->Listening());
    EXPECT_EQ(page->Status(), "Nothing changed.");
    EXPECT_EQ(InputBindings::Find("Descend")->keys[0], KeyCode::LeftShift);
    EXPECT_TRUE(page->IsOpen());  // Esc while listening does not close the page
    Click(Centre(ControlsPage::CellName("Descend", BindingSlot::Key1)));
    Key(KeyCode::Backspace);
    EXPECT_EQ(InputBindings::Find("Descend")->keys[0], KeyCode::None);
    EXPECT_EQ(GameObject::Find("Note Descend")->GetComponent<Text>()->text, "no key or button");

    // The reset brings back every default, on the page and in the preferences.
    Click(Centre("ControlsReset"));
    EXPECT_EQ(CellText("Jump", BindingSlot::Key1), "Space");
    EXPECT_EQ(CellText("Descend", BindingSlot::Key1), "Left Shift");
    EXPECT_FALSE(PlayerPrefs::HasKey("Controls.Jump"));
    EXPECT_EQ(page->Status(), "Every control is back to its default.");

    Click(Centre("ControlsDone"));
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(InputBindings::Suspended());
    // Esc, when nothing is listened for, closes the page as well.
    page->Open();
    Frame();
    Key(KeyCode::Escape);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(InputBindings::Suspended());
}

TEST_F(ControlsPageTest, TheSlidersSetTheVolumesAndTheyAreWrittenWhenTheSliderIsLetGo) {
    AudioVolumes::Set(AudioBus::Music, 0.4f);
    AudioVolumes::Commit();
    page->Open();
    Frame();
    Slider* music = GameObject::Find("MusicSlider")->GetComponent<Slider>();
    Slider* effects = GameObject::Find("EffectsSlider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(music->value(), 0.4f);  // the page opens on the volumes in use
    EXPECT_FLOAT_EQ(effects->value(), 1.0f);
    Rect bar;
    ASSERT_TRUE(RectOf(effects->gameObject())->ScreenRect(bar));
    Press({bar.x + bar.width * 0.9f, bar.center().y});
    MoveTo({bar.x + bar.width * 0.25f, bar.center().y});
    EXPECT_NEAR(AudioVolumes::Get(AudioBus::Effects), 0.25f, 0.02f);  // heard while dragged
    Release({bar.x + bar.width * 0.25f, bar.center().y});
    Frame();
    EXPECT_NEAR(PlayerPrefs::GetFloat(AudioVolumes::kEffectsKey, -1.0f), AudioVolumes::Get(AudioBus::Effects),
                1e-6f);
    EXPECT_EQ(GameObject::Find("EffectsValue")->GetComponent<Text>()->text, "25%");
    EXPECT_FLOAT_EQ(AudioVolumes::Get(AudioBus::Music), 0.4f);
    page->Close();
    EXPECT_FALSE(AudioVolumes::Uncommitted());
}

TEST_F(ControlsPageTest, ThePageListsEveryActionGroupedWithACellPerSlot) {
    page->Open();
    Frame();
    for (const InputAction* a : InputBindings::Listed()) {
        SCOPED_TRACE(a->name);
        EXPECT_NE(GameObject::Find("Action " + a->name), nullptr);
        for (BindingSlot slot : {BindingSlot::Key1, BindingSlot::Key2, BindingSlot::Button}) {
            Rect r;
            GameObject* cell = GameObject::Find(ControlsPage::CellName(a->name, slot));
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(RectOf(cell)->ScreenRect(r));
            // On the screen, where a click can reach it.
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            EXPECT_LE(r.x + r.width, static_cast<float>(Screen::width));
            EXPECT_LE(r.y + r.height, static_cast<float>(Screen::height));
        }
    }
    EXPECT_NE(GameObject::Find("Group Flying"), nullptr);
    EXPECT_NE(GameObject::Find("Group Everywhere"), nullptr);
    EXPECT_EQ(GameObject::Find("Action Fire1"), nullptr);  // the engine's own buttons are not the player's
}

}  // namespace
}  // namespace uitest
