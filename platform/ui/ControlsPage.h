#pragma once
// The settings page of controls and sound: the music and effects sliders above a table of every
// listed action of the binding table, grouped where they are used, with two key cells and a
// gamepad cell each. Clicking a cell listens for the next key (or pad button) and binds it; Esc
// stops listening (and closes the page when it is not listening), Backspace empties the cell. A key taken from another action is said on the
// status line, and actions left without any key, or sharing one with a conflicting action, are
// marked in their rows. "Reset controls" brings back every default.
//
// Build makes the page on a canvas of its own, closed; a game's settings window opens it. While
// it is open the actions read as idle (InputBindings::SetSuspended), so keys pressed on the page
// do not also walk or jump. Volumes are heard at once and written when the slider is let go and
// when the page closes. Objects scripts can tap: "ControlsPanel", "ControlsClose", "ControlsReset",
// "ControlsDone", "MusicSlider", "EffectsSlider" and a cell per action and slot, "Bind <action>
// Key1", "... Key2" and "... Pad". The state file gains "controls" (every listed action's saved
// form, the volumes, and whether the page is open and listening).
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/input/InputBindings.h"
#include "platform/input/StateRegistry.h"
#include "platform/scene/Component.h"

namespace engine::ui {

class Button;
class Image;
class Slider;
class Text;

class ControlsPage : public Component {
public:
    static constexpr const char* kCanvasName = "Controls Page";
    // A closed page on its own canvas at `sortingOrder` (above the settings window that opens it).
    static ControlsPage* Build(int sortingOrder = 900);
    // The cell's object name: "Bind Jump Key1".
    static std::string CellName(const std::string& action, BindingSlot slot);

    void Open();
    void Close();
    bool IsOpen() const;
    // Starts listening for the cell (what a click on it does).
    void Listen(const std::string& action, BindingSlot slot);
    void StopListening();
    bool Listening() const { return !listenAction.empty(); }
    const std::string& Status() const;
    void ResetControls();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Cell {
        std::string action;
        BindingSlot slot = BindingSlot::Key1;
        Ref<Image> back;
        Ref<Text> text;
    };
    struct Row {
        std::string action;
        Ref<Text> label;
        Ref<Text> note;
        float top = 0, height = 0;  // where the row sits on the card
    };
    struct VolumeRow {
        Ref<Slider> slider;
        Ref<Text> value;
    };

    void BuildLayout(GameObject* root);
    void Refresh();
    void Say(const std::string& text, bool warn);
    void Take(KeyCode key);
    void SetVolume(int bus, float value);

    Ref<GameObject> panel;
    Ref<Text> status;
    std::vector<Cell> cells;
    std::vector<Row> rows;
    VolumeRow music, effects;
    std::string listenAction;
    BindingSlot listenSlot = BindingSlot::Key1;
    std::string statusText;
    StateContribution state;
};

}  // namespace engine::ui
