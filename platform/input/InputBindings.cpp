/*
 * Keeps one shared table of actions, each with its current bindings beside its defaults, and
 * answers whether an action is held, pressed or released by asking Input about its bound keys one
 * after another. Bind edits the table, strips the key from conflicting actions and saves the
 * changed entries at once. LoadSaved puts the defaults back and lays the saved entries over them.
 * Until it has run, Define leaves the preferences unread, so actions may be defined before or
 * after loading with the same result.
 */
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/prefs/PlayerPrefs.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Input]: ";

// After an entry is made only the keys and the button of `current` ever change; name, label, group
// and notes stay equal in both copies.
struct Entry {
    InputAction current;
    InputAction defaults;
};

struct Table {
    std::deque<Entry> entries;  // a deque: pointers handed out stay valid as actions are added
    std::set<std::string, std::less<>> unknownLogged;
    bool suspended = false;
    bool loaded = false;     // LoadSaved has run: later definitions read their saved entry
    bool listening = false;  // subscribed to the wiping of every preference
};

InputAction Action(const char* name, const char* label, std::string_view group, KeyCode key1, KeyCode key2,
                   KeyCode button, const char* padNote = "", bool listed = true) {
    InputAction a;
    a.name = name;
    a.label = label;
    a.group = std::string(group);
    a.keys = {key1, key2};
    a.button = button;
    a.gamepadNote = padNote;
    a.listed = listed;
    return a;
}

// The engine's own actions: walking (the two axes) and the usual buttons.
std::deque<Entry> BuiltIns() {
    const std::string_view all = InputBindings::kEverywhere;
    const std::vector<InputAction> actions = {
        Action("MoveForward", "Move forward", all, KeyCode::W, KeyCode::UpArrow, KeyCode::JoystickButton10,
               "left stick"),
        Action("MoveBack", "Move back", all, KeyCode::S, KeyCode::DownArrow, KeyCode::JoystickButton11,
               "left stick"),
        Action("MoveLeft", "Move left", all, KeyCode::A, KeyCode::LeftArrow, KeyCode::JoystickButton12,
               "left stick"),
        Action("MoveRight", "Move right", all, KeyCode::D, KeyCode::RightArrow, KeyCode::JoystickButton13,
               "left stick"),
        Action("Jump", "Jump / handbrake", "On foot and driving", KeyCode::Space, KeyCode::None,
               KeyCode::JoystickButton0),
        Action("Fire1", "Fire", "", KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::None, "", false),
        Action("Submit", "Submit", "", KeyCode::Return, KeyCode::None, KeyCode::JoystickButton0, "", false),
        Action("Cancel", "Cancel", "", KeyCode::Escape, KeyCode::None, KeyCode::JoystickButton1, "", false),
    };
    std::deque<Entry> out;
    // The same action fills both halves, so a new entry starts out equal to its defaults.
    for (const auto& a : actions) out.push_back({a, a});
    return out;
}

Table& T() {
    // Built on first use, so a Define that runs during static initialisation already finds the
    // built-in actions in place.
    static Table t{BuiltIns(), {}, false, false, false};
    return t;
}

// Names match exactly, case included. The pointer holds until Clear replaces the entries.
Entry* FindEntry(std::string_view name) {
    for (auto& e : T().entries) {
        if (e.current.name == name) return &e;
    }
    return nullptr;
}

std::string PrefsKey(const InputAction& a) {
    return std::string(InputBindings::kPrefsPrefix) + a.name;
}

// A button's name says it is the pad's, since "A" is a key as well.
std::string Said(KeyCode key) {
    // JoystickButton0 reads "Pad A" while the keyboard's A reads just "A".
    return (IsGamepadButton(key) ? "Pad " : "") + std::string(KeyLabel(key));
}

void Save(const Entry& e) {
    if (!e.current.listed) return;
    // Bindings equal to the defaults are deleted rather than written, so an action the player has
    // put back follows its defaults if those change later.
    if (e.current.keys == e.defaults.keys && e.current.button == e.defaults.button) {
        PlayerPrefs::DeleteKey(PrefsKey(e.current));
    } else {
        PlayerPrefs::SetString(PrefsKey(e.current), InputBindings::Encode(e.current));
    }
}

// Takes the saved keys as they stand, with no conflict pass: a loaded key may also be bound to
// another action, and ConflictsOf is what reports that.
void ReadSaved(Entry& e) {
    if (!e.current.listed || !PlayerPrefs::HasKey(PrefsKey(e.current))) return;
    const std::string text = PlayerPrefs::GetString(PrefsKey(e.current));
    // Decoding fills only the keys and the button, so the copy brings along the name, label, group
    // and notes.
    InputAction read = e.current;
    std::string error;
    if (!InputBindings::Decode(text, read, error)) {
        Log::Warning(std::string(kTag) + "the saved controls of " + e.current.name + " (\"" +
                     text.substr(0, 80) + "\") cannot be read: " + error + "; its defaults are used");
        return;
    }
    e.current = read;
}

// Leaves the preferences alone, since one caller runs after they have been wiped and the other
// deletes its entries itself.
void BackToDefaults() {
    for (auto& e : T().entries) e.current = e.defaults;
}

// Shared by Held, Down and Up, which differ only in the test. The name is looked up before
// suspension is checked, so an unknown name is reported even while the actions are suspended.
template <class Test>
bool AnyOf(std::string_view name, Test test) {
    auto& t = T();
    const Entry* e = FindEntry(name);
    if (!e) {
        // The insertion succeeds only the first time, so a name read every frame logs a single
        // error.
        if (t.unknownLogged.emplace(name).second) {
            Log::Error("Input Button " + std::string(name) + " is not setup.");
        }
        return false;
    }
    if (t.suspended) return false;
    for (KeyCode k : e->current.keys) {
        if (k != KeyCode::None && test(k)) return true;
    }
    return e->current.button != KeyCode::None && test(e->current.button);
}

}  // namespace

// An empty slot matches nothing; otherwise two actions that each have a free slot would seem to
// share a key.
bool InputAction::Has(KeyCode key) const {
    return key != KeyCode::None && (keys[0] == key || keys[1] == key || button == key);
}

bool InputAction::Unbound() const {
    return keys[0] == KeyCode::None && keys[1] == KeyCode::None && button == KeyCode::None;
}

void InputBindings::Define(InputAction action) {
    // The first definition wins, defaults included; a later one with the same name is dropped
    // whole.
    if (FindEntry(action.name)) return;
    auto& t = T();
    t.entries.push_back({action, action});
    if (t.loaded) ReadSaved(t.entries.back());
}

const InputAction* InputBindings::Find(std::string_view name) {
    const Entry* e = FindEntry(name);
    return e ? &e->current : nullptr;
}

const InputAction* InputBindings::Defaults(std::string_view name) {
    const Entry* e = FindEntry(name);
    return e ? &e->defaults : nullptr;
}

// The pointers lead into the table, so later rebinding shows through them; Clear makes them
// invalid.
std::vector<const InputAction*> InputBindings::Listed() {
    std::vector<const InputAction*> out;
    for (const auto& e : T().entries) {
        if (e.current.listed) out.push_back(&e.current);
    }
    return out;
}

bool InputBindings::Held(std::string_view name) {
    return AnyOf(name, [](KeyCode k) { return Input::GetKey(k); });
}
bool InputBindings::Down(std::string_view name) {
    return AnyOf(name, [](KeyCode k) { return Input::GetKeyDown(k); });
}
// Each key counts by itself: with W and UpArrow both held for one action, letting go of W reads as
// released here while Held stays true through UpArrow.
bool InputBindings::Up(std::string_view name) {
    return AnyOf(name, [](KeyCode k) { return Input::GetKeyUp(k); });
}

float InputBindings::Axis(std::string_view positive, std::string_view negative) {
    // With both held the sum is 1 - 1 = 0, so opposite directions cancel.
    return (Held(positive) ? 1.0f : 0.0f) - (Held(negative) ? 1.0f : 0.0f);
}

bool InputBindings::Conflict(const InputAction& a, const InputAction& b) {
    if (a.name == b.name || !a.listed || !b.listed) return false;
    // Groups are compared as whole strings: "On foot and driving" does not meet "Flying", but both
    // meet an action in kEverywhere.
    return a.group == b.group || a.group == kEverywhere || b.group == kEverywhere;
}

BindResult InputBindings::Bind(std::string_view name, BindingSlot slot, KeyCode key) {
    BindResult r;
    Entry* e = FindEntry(name);
    if (!e || !e->current.listed) {
        r.message = "There is no action called " + std::string(name) + " to set.";
        Log::Warning(std::string(kTag) + r.message);
        return r;
    }
    InputAction& a = e->current;
    const bool buttonSlot = slot == BindingSlot::Button;
    // KeyCode::None passes for either kind of slot, because it means clearing.
    if (key != KeyCode::None && (buttonSlot ? !IsGamepadButton(key) : !IsKeyboardOrMouse(key))) {
        r.message =
            std::string(KeyLabel(key)) + (buttonSlot ? " is not a gamepad button." : " is not a key.");
        return r;
    }
    // Key1 and Key2 have the values 0 and 1 and so index the array directly; Button never gets
    // that far.
    KeyCode& target = buttonSlot ? a.button : a.keys[static_cast<std::size_t>(slot)];
    r.bound = true;
    if (key == KeyCode::None) {
        const KeyCode was = target;
        target = KeyCode::None;
        Save(*e);
        r.message = was == KeyCode::None ? a.label + ": nothing to clear."
                                         : Said(was) + " no longer works for " + a.label + ".";
        return r;
    }
    // Nothing is saved or taken from others here, so a key already shared with a conflicting
    // action stays shared.
    if (target == key) {
        r.message = Said(key) + " already works for " + a.label + ".";
        return r;
    }
    // The key leaves the action's other slot, then every action it conflicts with.
    for (KeyCode& k : a.keys) {
        if (k == key) k = KeyCode::None;
    }
    // With W and UpArrow bound, putting UpArrow into Key1 leaves UpArrow and None: the keys move
    // and are not swapped.
    target = key;
    Save(*e);
    std::vector<std::string> emptied;
    for (auto& other : T().entries) {
        // An action never conflicts with itself, so this loop cannot strip the key just placed.
        if (!Conflict(a, other.current) || !other.current.Has(key)) continue;
        for (KeyCode& k : other.current.keys) {
            if (k == key) k = KeyCode::None;
        }
        if (other.current.button == key) other.current.button = KeyCode::None;
        Save(other);
        r.takenFrom.push_back(other.current.name);
        if (other.current.Unbound()) emptied.push_back(other.current.label);
    }
    if (r.takenFrom.empty()) {
        r.message = Said(key) + " now works for " + a.label + ".";
        return r;
    }
    std::string from;
    for (const auto& n : r.takenFrom) {
        // `takenFrom` holds names for code, while the message needs labels; the lookup cannot
        // fail, as the names came from this table.
        from += (from.empty() ? "" : ", ") + FindEntry(n)->current.label;
    }
    // Giving Space to MoveForward yields "Space moved from Jump / handbrake to Move forward.";
    // Jump keeps its gamepad button, so no further sentence follows.
    r.message = Said(key) + " moved from " + from + " to " + a.label + ".";
    for (const auto& label : emptied) r.message += " " + label + " has no key or button now.";
    return r;
}

// Only entries of actions now in the table are deleted; one saved for an action not yet defined
// stays.
void InputBindings::ResetToDefaults() {
    BackToDefaults();
    for (const auto& e : T().entries) {
        if (e.current.listed) PlayerPrefs::DeleteKey(PrefsKey(e.current));
    }
}

void InputBindings::LoadSaved() {
    auto& t = T();
    // The subscription is made once and has no counterpart that removes it; the flag keeps
    // repeated loads from adding more.
    if (!t.listening) {
        t.listening = true;
        PlayerPrefs::OnDeletedAll().Add([] { BackToDefaults(); });
    }
    // Starting from the defaults keeps a binding from an earlier load from surviving when its
    // entry is gone.
    BackToDefaults();
    for (auto& e : t.entries) ReadSaved(e);
    t.loaded = true;
}

std::vector<std::string> InputBindings::ConflictsOf(std::string_view name) {
    std::vector<std::string> out;
    const Entry* e = FindEntry(name);
    if (!e) return out;
    for (const auto& other : T().entries) {
        if (!Conflict(e->current, other.current)) continue;
        const InputAction& a = e->current;
        if (other.current.Has(a.keys[0]) || other.current.Has(a.keys[1]) || other.current.Has(a.button)) {
            out.push_back(other.current.name);
        }
    }
    return out;
}

std::string InputBindings::Encode(const InputAction& a) {
    auto name = [](KeyCode k) { return std::string(KeyName(k)); };
    // An empty slot is still written as "None", so there are three words whatever is bound and
    // each one's position tells its slot.
    return name(a.keys[0]) + " " + name(a.keys[1]) + " " + name(a.button);
}

// `into` is written only after every word has passed, so a failure leaves it as it was.
bool InputBindings::Decode(std::string_view text, InputAction& into, std::string& error) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        if (words.size() == 3) {
            error = "more than three keys";
            return false;
        }
        words.push_back(w);
    }
    if (words.size() != 3) {
        error = "three key names are expected, " + std::to_string(words.size()) + " found";
        return false;
    }
    std::array<KeyCode, 3> read{};
    for (std::size_t i = 0; i < 3; ++i) {
        // KeyFromName returns KeyCode::None for unknown names too, so the empty slot is recognised
        // first. The match is exact: "none" is refused.
        if (words[i] == "None") continue;
        read[i] = KeyFromName(words[i]);
        if (read[i] == KeyCode::None) {
            error = "\"" + words[i].substr(0, 40) + "\" is no key";
            return false;
        }
        // The first two words must be keyboard or mouse keys and the third a gamepad button, the
        // same rule Bind applies.
        if (i < 2 ? !IsKeyboardOrMouse(read[i]) : !IsGamepadButton(read[i])) {
            error = words[i] + (i < 2 ? " is not a key" : " is not a gamepad button");
            return false;
        }
    }
    into.keys = {read[0], read[1]};
    into.button = read[2];
    return true;
}

namespace {
std::string Joined(const std::string& note, std::initializer_list<KeyCode> keys) {
    std::string out = note;
    for (KeyCode k : keys) {
        if (k == KeyCode::None) continue;
        out += (out.empty() ? "" : " or ") + std::string(KeyLabel(k));
    }
    return out;
}
}  // namespace

std::string InputBindings::KeysText(const InputAction& a) {
    return Joined(a.keyboardNote, {a.keys[0], a.keys[1]});
}

std::string InputBindings::ButtonText(const InputAction& a) {
    return Joined(a.gamepadNote, {a.button});
}

void InputBindings::SetSuspended(bool suspended) {
    T().suspended = suspended;
}

bool InputBindings::Suspended() {
    return T().suspended;
}

// Pointers handed out earlier become invalid. `listening` stays set because the subscription still
// stands, and the preferences are not touched.
void InputBindings::Clear() {
    auto& t = T();
    t.entries = BuiltIns();
    t.suspended = false;
    t.loaded = false;
    t.unknownLogged.clear();
}

}  // namespace engine
