#pragma once
// The binding table: every action the game reads by name ("Jump", "MoveForward") with up to two
// keys (keyboard or mouse) and one gamepad button. Whoever reads an action defines it with its
// defaults (the engine's own, the kits', the game's at start-up); a player's changes are kept in
// the preferences, one entry per changed action ("Controls.Jump" = "Space None JoystickButton0"),
// read back by LoadSaved. Input::GetButton and the "Horizontal"/"Vertical" axes read this table.
//
// Two actions conflict when they share a group (where they are used: "Flying") or either is in
// kEverywhere; a key given to one action leaves every action it conflicts with, and the page that
// asked says so. Actions that are not listed (the engine's "Fire1", "Submit", "Cancel") keep their
// defaults, are never saved and take part in no conflict.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputFeed.h"

namespace engine {

struct InputAction {
    static constexpr int kKeySlots = 2;
    std::string name;                       // what code reads
    std::string label;                      // what the settings page and the README show
    std::string group;                      // where the action is used
    std::array<KeyCode, kKeySlots> keys{};  // keyboard or mouse; KeyCode::None is an empty slot
    KeyCode button = KeyCode::None;         // a gamepad button
    // What else drives it and cannot be rebound ("mouse wheel", "left stick"): shown beside the keys.
    std::string keyboardNote;
    std::string gamepadNote;
    bool listed = true;  // on the settings page, saved, in conflicts

    bool Has(KeyCode key) const;
    bool Unbound() const;  // no key and no button
    bool operator==(const InputAction&) const = default;
};

enum class BindingSlot { Key1 = 0, Key2 = 1, Button = 2 };

struct BindResult {
    bool bound = false;                  // false: refused, `message` says why
    std::string message;                 // one plain line for the page
    std::vector<std::string> takenFrom;  // actions that lost the key to this one
};

class InputBindings {
public:
    static constexpr std::string_view kEverywhere = "Everywhere";
    static constexpr std::string_view kPrefsPrefix = "Controls.";

    // Adds an action with its defaults. One already defined keeps its bindings, so a reader may
    // define what it reads while the start-up defines everything for the settings page.
    static void Define(InputAction action);
    static const InputAction* Find(std::string_view name);
    static const InputAction* Defaults(std::string_view name);
    // The listed actions in the order they were defined.
    static std::vector<const InputAction*> Listed();

    // Any of the action's keys or its button held, pressed or released this frame. An unknown
    // name logs once and reads false; every action reads false while suspended.
    static bool Held(std::string_view name);
    static bool Down(std::string_view name);
    static bool Up(std::string_view name);
    // 1 while only `positive` is held, -1 while only `negative` is, else 0.
    static float Axis(std::string_view positive, std::string_view negative);

    // Puts `key` into the action's slot (KeyCode::None empties it). The key leaves any other slot
    // of the action and every conflicting action; every changed action is saved at once.
    static BindResult Bind(std::string_view name, BindingSlot slot, KeyCode key);
    // Every action back to its defaults, and the saved changes deleted.
    static void ResetToDefaults();
    // Reads the saved changes of every listed action. A broken entry is logged and left in the
    // preferences untouched; that action keeps its defaults. After this, an action defined later
    // reads its saved entry when it is defined, and wiping every preference brings back the defaults.
    static void LoadSaved();
    // The listed actions that share a key or button with `name` while conflicting with it.
    static std::vector<std::string> ConflictsOf(std::string_view name);
    static bool Conflict(const InputAction& a, const InputAction& b);

    // The saved form: three key names (KeyName), "None" for an empty slot.
    static std::string Encode(const InputAction& action);
    static bool Decode(std::string_view text, InputAction& into, std::string& error);
    // "W or Up", "left stick or D-pad up": the notes first, then the bound keys.
    static std::string KeysText(const InputAction& action);
    static std::string ButtonText(const InputAction& action);

    // A settings page listening for a key suspends the actions, so the press does not also act.
    static void SetSuspended(bool suspended);
    static bool Suspended();

    // Back to the engine's own actions at their defaults, nothing saved (tests).
    static void Clear();
};

}  // namespace engine
