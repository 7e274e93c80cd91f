/*
 * Builds the page's object tree once, then repaints it from the binding table whenever something
 * changes. BuildLayout makes the card, sliders, rows and cells and leaves the panel hidden; rows
 * and cells keep action names, and Refresh looks each one up again before drawing it. A click goes
 * to Listen, which records the awaited cell in listenAction and listenSlot; Update then polls the
 * input and hands the key to Take, which binds it, reports the result and refreshes. The component
 * sits on the canvas and the panel below it, so hiding the panel does not disable the component.
 * Open and Close must pair, since they suspend and resume the game's actions.
 */
#include "platform/ui/ControlsPage.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioVolumes.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"

namespace engine::ui {
namespace {

const Color kInk(0.14f, 0.16f, 0.24f, 1);
const Color kGrey(0.42f, 0.45f, 0.52f, 1);
const Color kPaper(0.99f, 0.98f, 0.95f, 1);
const Color kAccent(0.10f, 0.50f, 0.88f, 1);
const Color kWarn(0.86f, 0.47f, 0.05f, 1);
const Color kMissing(0.84f, 0.26f, 0.26f, 1);
const Color kCell(0.91f, 0.92f, 0.95f, 1);
const Color kCellWarn(1.0f, 0.86f, 0.66f, 1);
const Color kWhite(1, 1, 1, 1);

constexpr float kCardWidth = 1200, kCardHeight = 700;
constexpr float kLabelWidth = 232, kKeyWidth = 96, kPadWidth = 120, kCellGap = 8;
// 232 + 2 * 96 + 120 + 2 * 8 = 560 units. Two columns and the gap between them take 1160 of the
// card's 1200, which leaves a margin of 20 on each side; wider cells eat into that margin first.
constexpr float kColumnWidth = kLabelWidth + 2 * kKeyWidth + kPadWidth + 2 * kCellGap;
constexpr float kColumnGap = 40;
constexpr float kMargin = (kCardWidth - 2 * kColumnWidth - kColumnGap) / 2;
// The rows share what is left between these two: 700 - 184 - 126 = 390 units.
constexpr float kTableTop = 184, kTableBottom = 126;  // from the card's top and bottom edges
constexpr const char* kIntro = "Click a cell, then press the key or gamepad button it should take.";

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Color color,
            Vector2 anchor, Vector2 position, Vector2 area, UITextAlign align = UITextAlign::MiddleCenter,
            bool bold = false) {
    Text* t = UIBuilder::CreateText(parent, name, text, size, color, align);
    t->bold = bold;
    // Text takes no pointer hits, so a press on a caption lands on the image behind it.
    t->raycastTarget = false;
    UIBuilder::Place(t->gameObject(), anchor, position, area);
    return t;
}

Button* Pill(GameObject* parent, const char* name, const char* caption, Vector2 anchor, Vector2 position,
             Vector2 size, Color color, Color textColor) {
    Button* b = UIBuilder::CreateButton(parent, name, caption, color);
    UIBuilder::Place(b->gameObject(), anchor, position, size);
    auto* t = b->GetComponentInChildren<Text>();
    t->color = textColor;
    t->fontSize = 24;
    return b;
}

const char* SlotName(BindingSlot slot) {
    switch (slot) {
        case BindingSlot::Key1:
            return "Key1";
        case BindingSlot::Key2:
            return "Key2";
        case BindingSlot::Button:
            return "Pad";
    }
    return "";
}

KeyCode InSlot(const InputAction& a, BindingSlot slot) {
    // The slot's numeric value is the index into keys, so Key1 and Key2 must stay in step with
    // that array; Button is kept apart in its own field.
    return slot == BindingSlot::Button ? a.button : a.keys[static_cast<std::size_t>(slot)];
}

// The groups in the order their first action was defined, each with its actions.
std::vector<std::pair<std::string, std::vector<const InputAction*>>> Groups() {
    // Actions of one group need not be neighbours in the list: Game, Menu, Game gives Game with
    // two actions, then Menu with one. The pointers are those Listed hands out, and the layout
    // uses them only while it builds.
    std::vector<std::pair<std::string, std::vector<const InputAction*>>> groups;
    for (const InputAction* a : InputBindings::Listed()) {
        auto it =
            std::find_if(groups.begin(), groups.end(), [a](const auto& g) { return g.first == a->group; });
        if (it == groups.end()) {
            groups.push_back({a->group, {}});
            // push_back may have moved the storage, so the iterator is taken afresh before it is
            // used below.
            it = groups.end() - 1;
        }
        it->second.push_back(a);
    }
    return groups;
}

// Whether another action the cell's could fire beside uses the same key.
bool Shared(const InputAction& a, KeyCode key) {
    // Empty cells all hold None, which must not count as a key in common.
    if (key == KeyCode::None) return false;
    for (const InputAction* other : InputBindings::Listed()) {
        // The list also holds the action itself, so this relies on Conflict being false for an
        // action against itself; otherwise every bound cell would be marked.
        if (InputBindings::Conflict(a, *other) && other->Has(key)) return true;
    }
    return false;
}

std::string Percent(float v) {
    // Rounded, not cut: 0.756 reads 76%, where a plain cast would give 75%.
    return std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%";
}

}  // namespace

std::string ControlsPage::CellName(const std::string& action, BindingSlot slot) {
    return "Bind " + action + " " + SlotName(slot);
}

ControlsPage* ControlsPage::Build(int sortingOrder) {
    Canvas* canvas = UIBuilder::CreateCanvas(kCanvasName, sortingOrder);
    auto* page = canvas->gameObject()->AddComponent<ControlsPage>();
    page->BuildLayout(canvas->gameObject());
    return page;
}

void ControlsPage::BuildLayout(GameObject* root) {
    // A modal layer: the screen dimmed, touches kept from the game below.
    Image* dim = UIBuilder::CreateImage(root, "ControlsPanel", Color(0.05f, 0.07f, 0.12f, 0.55f));
    RectOf(dim->gameObject())->Stretch();
    panel = dim->gameObject();
    Image* cardImage = UIBuilder::CreateImage(dim->gameObject(), "ControlsCard", kPaper);
    cardImage->cornerRadius = 26;
    UIBuilder::Place(cardImage->gameObject(), {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    GameObject* card = cardImage->gameObject();
    // The listeners below hold this handle and test it at each call, so one that fires when the
    // page is gone does nothing.
    Ref<ControlsPage> self(this);
    auto on = [self](auto method) {
        return [self, method] {
            if (ControlsPage* p = self.Get()) method(*p);
        };
    };

    Label(card, "ControlsTitle", "Controls and sound", 36, kInk, {0.5f, 1}, {0, -18}, {800, 50},
          UITextAlign::MiddleCenter, true);
    Button* close = Pill(card, "ControlsClose", "\xC3\x97", {1, 1}, {-16, -16}, {56, 56}, kCell, kInk);
    close->GetComponentInChildren<Text>()->fontSize = 34;
    close->onClick.AddListener(on([](ControlsPage& p) { p.Close(); }));

    // The two volumes, side by side.
    const struct {
        const char* name;
        const char* caption;
        float x;
        // Points at the page's own member, so the loop can store the slider and its value text
        // where Open, SetVolume and Refresh look for them.
        VolumeRow* row;
        // 1 is music and anything else effects, as SetVolume reads it.
        int bus;
        Color fill;
    } volumes[] = {{"Music", "Music", 60, &music, 1, kAccent},
                   {"Effects", "Effects", 640, &effects, 0, Color(0.35f, 0.72f, 0.45f, 1)}};
    for (const auto& v : volumes) {
        Label(card, std::string(v.name) + "Label", v.caption, 26, kInk, {0, 1}, {v.x, -78}, {120, 44},
              UITextAlign::MiddleLeft, true);
        Slider* slider = UIBuilder::CreateSlider(card, std::string(v.name) + "Slider", v.fill);
        UIBuilder::Place(slider->gameObject(), {0, 1}, {v.x + 124, -88}, {300, 24});
        v.row->slider = slider;
        v.row->value = Label(card, std::string(v.name) + "Value", "100%", 22, kGrey, {0, 1}, {v.x + 434, -78},
                             {80, 44}, UITextAlign::MiddleLeft);
        // The listener outlives this table of volumes, so it takes the number by value and not a
        // reference to the entry.
        const int bus = v.bus;
        slider->onValueChanged.AddListener([self, bus](float value) {
            if (ControlsPage* p = self.Get()) p->SetVolume(bus, value);
        });
    }
    Image* rule = UIBuilder::CreateImage(card, "ControlsRule", Color(0.85f, 0.86f, 0.89f, 1));
    rule->raycastTarget = false;
    UIBuilder::Place(rule->gameObject(), {0.5f, 1}, {0, -140}, {kCardWidth - 60, 2});

    // The table as lines (a group's title, then its actions) in two columns of about the same
    // height; a group cut by the break goes on at the top of the right under its title again.
    struct Line {
        std::string group;
        const InputAction* action = nullptr;  // none: the group's title
    };
    std::vector<Line> lines;
    for (const auto& [group, actions] : Groups()) {
        lines.push_back({group, nullptr});
        for (const InputAction* a : actions) lines.push_back({group, a});
    }
    // The left column gets the odd line: 7 lines split into 4 and 3. Should the fourth be a title,
    // the next step makes it 3 and 4, and the title heads the right column. With no actions at all
    // both columns stay empty.
    std::size_t split = (lines.size() + 1) / 2;
    if (split > 1 && split < lines.size() && !lines[split - 1].action) --split;  // no title alone at the foot
    std::array<std::vector<Line>, 2> columns;
    columns[0].assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(split));
    columns[1].assign(lines.begin() + static_cast<std::ptrdiff_t>(split), lines.end());
    // The right column starts in the middle of a group, so that group's title is put in front; it
    // counts as a line in the row height below.
    if (!columns[1].empty() && columns[1].front().action) {
        columns[1].insert(columns[1].begin(), Line{columns[1].front().group, nullptr});
    }
    // At least 1, so an empty table does not divide by zero.
    const std::size_t maxLines = std::max<std::size_t>({1, columns[0].size(), columns[1].size()});
    // The taller column decides for both. 9 lines would allow 43.3 units and are capped at 42; 13
    // lines give 30 each.
    const float rowHeight =
        std::min(42.0f, (kCardHeight - kTableTop - kTableBottom) / static_cast<float>(maxLines));

    for (int c = 0; c < 2; ++c) {
        const auto& column = columns[static_cast<std::size_t>(c)];
        if (column.empty()) continue;
        // The left column starts at 20 and the right at 620. In the left one the cells then start
        // at 252, 356 and 460, and the last ends at 580.
        const float x0 = kMargin + static_cast<float>(c) * (kColumnWidth + kColumnGap);
        const float keyX = x0 + kLabelWidth;
        const float key2X = keyX + kKeyWidth + kCellGap;
        const float padX = key2X + kKeyWidth + kCellGap;
        const std::string side = c == 0 ? "Left" : "Right";
        Label(card, "HeaderAction" + side, "Action", 18, kGrey, {0, 1}, {x0 + 6, -150}, {kLabelWidth, 28},
              UITextAlign::MiddleLeft, true);
        Label(card, "HeaderKey" + side, "Key", 18, kGrey, {0, 1}, {keyX, -150}, {kKeyWidth, 28},
              UITextAlign::MiddleCenter, true);
        Label(card, "HeaderKey2" + side, "Key 2", 18, kGrey, {0, 1}, {key2X, -150}, {kKeyWidth, 28},
              UITextAlign::MiddleCenter, true);
        Label(card, "HeaderPad" + side, "Gamepad", 18, kGrey, {0, 1}, {padX, -150}, {kPadWidth, 28},
              UITextAlign::MiddleCenter, true);
        // Positions hang from the card's top left corner, so y is negative and falls by one row
        // height per line.
        float y = -kTableTop;
        for (const Line& line : column) {
            const InputAction* a = line.action;
            if (!a) {
                // A title repeated over the rest of its group is named apart from the first.
                const bool again = c == 1 && &line == &column.front() && split < lines.size() && lines[split].action;
                Label(card, "Group " + line.group + (again ? " continued" : ""), line.group, 19, kAccent, {0, 1},
                      {x0 + 6, y}, {kColumnWidth - 12, rowHeight}, UITextAlign::MiddleLeft, true);
                y -= rowHeight;
                continue;
            }
            // The row remembers its top and height because Refresh moves and resizes the label
            // each time a note appears or goes.
            Row row;
            row.action = a->name;
            row.label = Label(card, "Action " + a->name, a->label, 19, kInk, {0, 1}, {x0 + 10, y},
                              {kLabelWidth - 10, rowHeight}, UITextAlign::MiddleLeft);
            // Starts 58% down the row and is 40% high: in a row of 30 it begins 17.4 below the top
            // and ends at 29.4. It stays empty until Refresh fills it.
            row.note = Label(card, "Note " + a->name, "", 13, kGrey, {0, 1}, {x0 + 10, y - rowHeight * 0.58f},
                             {kLabelWidth - 6, rowHeight * 0.4f}, UITextAlign::MiddleLeft);
            row.top = y;
            row.height = rowHeight;
            rows.push_back(row);
            for (const auto& [slot, x, width] : {std::tuple{BindingSlot::Key1, keyX, kKeyWidth},
                                                 std::tuple{BindingSlot::Key2, key2X, kKeyWidth},
                                                 std::tuple{BindingSlot::Button, padX, kPadWidth}}) {
                Image* back = UIBuilder::CreateImage(card, CellName(a->name, slot), kCell);
                back->cornerRadius = 8;
                // Three units are left free above and below, so cells of neighbouring rows stand 6
                // apart.
                UIBuilder::Place(back->gameObject(), {0, 1}, {x, y - 3}, {width, rowHeight - 6});
                auto* button = back->gameObject()->AddComponent<Button>();
                // The button tints this image through tint while Refresh writes its color;
                // DrawColor multiplies the two, so neither overwrites the other.
                button->targetGraphic = back;
                Text* t = Label(back->gameObject(), "Text", "", 17, kInk, {0.5f, 0.5f}, {0, 0},
                                {width - 6, rowHeight - 6});
                // The listener runs long after this loop, so it carries its own copies of the name
                // and slot and not the action's pointer.
                const std::string name = a->name;
                const BindingSlot s = slot;
                button->onClick.AddListener([self, name, s] {
                    if (ControlsPage* p = self.Get()) p->Listen(name, s);
                });
                cells.push_back({a->name, slot, back, t});
            }
            y -= rowHeight;
        }
    }

    status = Label(card, "ControlsStatus", kIntro, 20, kGrey, {0.5f, 0}, {0, 82}, {kCardWidth - 80, 36});
    Pill(card, "ControlsReset", "Reset controls", {0, 0}, {40, 20}, {250, 56}, kCell, kInk)
        ->onClick.AddListener(on([](ControlsPage& p) { p.ResetControls(); }));
    Pill(card, "ControlsDone", "Done", {1, 0}, {-40, 20}, {200, 56}, kAccent, kWhite)
        ->onClick.AddListener(on([](ControlsPage& p) { p.Close(); }));
    // Hidden last, once everything is in place; Open shows it again.
    dim->gameObject()->SetActive(false);
}

void ControlsPage::Open() {
    GameObject* p = panel.Get();
    if (!p) return;
    p->SetActive(true);
    InputBindings::SetSuspended(true);
    // Set without notifying, so showing a stored volume does not run SetVolume and store it again.
    // The percent texts are therefore left to Refresh at the end.
    if (Slider* s = music.slider.Get()) s->SetValueWithoutNotify(AudioVolumes::Get(AudioBus::Music));
    if (Slider* s = effects.slider.Get()) s->SetValueWithoutNotify(AudioVolumes::Get(AudioBus::Effects));
    // Clears any cell still waiting, so that Refresh draws every cell with its binding.
    StopListening();
    Say(kIntro, false);
    Refresh();
}

void ControlsPage::Close() {
    StopListening();
    AudioVolumes::Commit();
    if (GameObject* p = panel.Get()) p->SetActive(false);
    // Done even when the panel is gone, so the game's actions cannot stay idle after a close.
    InputBindings::SetSuspended(false);
}

bool ControlsPage::IsOpen() const {
    const GameObject* p = panel.Get();
    return p && p->ActiveInHierarchy();
}

void ControlsPage::Listen(const std::string& action, BindingSlot slot) {
    // An unknown action is ignored, and a cell already waiting goes on waiting.
    const InputAction* a = InputBindings::Find(action);
    if (!a) return;
    // Set before Refresh, which finds the cell to highlight by these two. Clicking another cell
    // while one waits simply moves the wait there.
    listenAction = action;
    listenSlot = slot;
    Say(slot == BindingSlot::Button
            ? "Press a gamepad button for " + a->label + ". Esc cancels, Backspace empties it."
            : "Press a key for " + a->label + ". Esc cancels, Backspace empties it.",
        false);
    Refresh();
}

void ControlsPage::StopListening() {
    // An empty name is what means not listening. The slot is left as it was, and Take relies on
    // that.
    listenAction.clear();
}

const std::string& ControlsPage::Status() const {
    return statusText;
}

void ControlsPage::ResetControls() {
    StopListening();
    InputBindings::ResetToDefaults();
    Say("Every control is back to its default.", false);
    Refresh();
}

void ControlsPage::Say(const std::string& text, bool warn) {
    // Kept apart from the text object, so Status and the state file can report it even without
    // one.
    statusText = text;
    if (Text* t = status.Get()) {
        t->text = text;
        t->color = warn ? kWarn : kGrey;
    }
}

void ControlsPage::SetVolume(int bus, float value) {
    const AudioBus b = bus == 1 ? AudioBus::Music : AudioBus::Effects;
    AudioVolumes::Set(b, value);
    // Shows the volume read back from AudioVolumes, not the slider's value, so the text follows
    // what was actually stored.
    if (Text* t = (bus == 1 ? music : effects).value.Get()) t->text = Percent(AudioVolumes::Get(b));
}

void ControlsPage::Take(KeyCode key) {
    // Copied first, because StopListening clears the name. The wait has to end before Refresh, or
    // the cell would still be drawn as waiting instead of showing its new key.
    const std::string action = listenAction;
    StopListening();
    const BindResult r = InputBindings::Bind(action, listenSlot, key);
    // Orange when nothing was bound, and also when the key was bound but another action lost it.
    Say(r.message, !r.bound || !r.takenFrom.empty());
    Refresh();
}

void ControlsPage::Refresh() {
    for (const Row& row : rows) {
        const InputAction* a = InputBindings::Find(row.action);
        Text* label = row.label.Get();
        Text* note = row.note.Get();
        // A row whose action or text objects are gone is skipped and the others are still updated.
        if (!a || !label || !note) continue;
        const auto shared = InputBindings::ConflictsOf(a->name);
        // Joins the notes that are not empty: "arrows" and "left stick" give "also arrows, left
        // stick". It is shown only when the row has no warning.
        std::string also;
        for (const std::string* n : {&a->keyboardNote, &a->gamepadNote}) {
            if (!n->empty()) also += (also.empty() ? "also " : ", ") + *n;
        }
        // Having no key outranks sharing one, and both outrank the plain note. Of several
        // conflicts only the first is named.
        if (a->Unbound()) {
            label->color = kMissing;
            note->text = "no key or button";
            note->color = kMissing;
        } else if (!shared.empty()) {
            label->color = kWarn;
            const InputAction* other = InputBindings::Find(shared.front());
            note->text = "shares a key with " + (other ? other->label : shared.front());
            note->color = kWarn;
        } else {
            label->color = kInk;
            note->text = also;
            note->color = kGrey;
        }
        // A label with a note under it sits in the row's upper part, a label alone in its middle.
        if (RectTransform* r = RectOf(label->gameObject())) {
            const bool twoLines = !note->text.empty();
            // Both cases are written each time, so a label grows back once its note is gone. In a
            // row of 30 with its top at -184, a note moves the label to -185 and makes it 18.6
            // high.
            r->anchoredPosition.y = twoLines ? row.top - 1 : row.top;
            r->sizeDelta.y = twoLines ? row.height * 0.62f : row.height;
        }
    }
    for (const Cell& cell : cells) {
        const InputAction* a = InputBindings::Find(cell.action);
        Image* back = cell.back.Get();
        Text* text = cell.text.Get();
        if (!a || !back || !text) continue;
        const KeyCode key = InSlot(*a, cell.slot);
        // Both must match, since an action has three cells and only one of them waits.
        const bool listening = cell.action == listenAction && cell.slot == listenSlot;
        if (listening) {
            back->color = kAccent;
            text->text = cell.slot == BindingSlot::Button ? "press\xE2\x80\xA6" : "press a key";
            text->color = kWhite;
            // Leaves the waiting cell highlighted; the lines below would paint its current binding
            // over it.
            continue;
        }
        back->color = Shared(*a, key) ? kCellWarn : kCell;
        text->text = key == KeyCode::None ? "\xE2\x80\x94" : std::string(KeyLabel(key));
        text->color = key == KeyCode::None ? kGrey : kInk;
    }
    if (Slider* s = music.slider.Get(); s && music.value) music.value->text = Percent(s->value());
    if (Slider* s = effects.slider.Get(); s && effects.value) effects.value->text = Percent(s->value());
}

void ControlsPage::OnEnable() {
    Ref<ControlsPage> self(this);
    // The function runs whenever the state is gathered, not now, so it reads everything at that
    // moment. With the page gone it reports closed, not listening and an empty status, while
    // volumes and bindings are still given.
    state = StateContribution("controls", [self](nlohmann::json& s) {
        nlohmann::json c;
        const ControlsPage* p = self.Get();
        c["open"] = p && p->IsOpen();
        c["listening"] = p && p->Listening() ? nlohmann::json(CellName(p->listenAction, p->listenSlot))
                                             : nlohmann::json(nullptr);
        c["status"] = p ? p->statusText : std::string();
        c["musicVolume"] = AudioVolumes::Get(AudioBus::Music);
        c["effectsVolume"] = AudioVolumes::Get(AudioBus::Effects);
        nlohmann::json bindings = nlohmann::json::object();
        for (const InputAction* a : InputBindings::Listed()) bindings[a->name] = InputBindings::Encode(*a);
        c["bindings"] = bindings;
        s["controls"] = c;
    });
}

void ControlsPage::OnDisable() {
    state.Reset();
    // Covers a page disabled while open, where Close never ran: the actions must not stay
    // suspended, nor a moved slider go unwritten.
    if (InputBindings::Suspended()) InputBindings::SetSuspended(false);
    AudioVolumes::Commit();
}

void ControlsPage::Update() {
    if (!IsOpen()) return;
    // A slider is written once it is let go, not every frame it moves.
    if (AudioVolumes::Uncommitted() && Input::touchCount() == 0) AudioVolumes::Commit();
    if (!Listening()) {
        // Esc leaves the page as a desktop player expects; while listening it only gives up.
        if (Input::GetKeyDown(KeyCode::Escape)) Close();
        // Without a waiting cell, other keys do nothing here.
        return;
    }
    // Tested before the scan, and on the keyboard even when a gamepad button is awaited, so there
    // is always a way to give up.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        StopListening();
        Say("Nothing changed.", false);
        Refresh();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        // None goes through the same path as a real key, which empties the cell and reports it.
        Take(KeyCode::None);
        return;
    }
    const bool pad = listenSlot == BindingSlot::Button;
    // Mouse buttons work the page itself, so only keys (or the pad's buttons) are taken.
    const KeyCode first = pad ? KeyCode::JoystickButton0 : KeyCode::A;
    const KeyCode last = pad ? KeyCode::JoystickButton13 : KeyCode::Slash;
    for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) {
        const auto key = static_cast<KeyCode>(k);
        if (key == KeyCode::Escape || key == KeyCode::Backspace) continue;
        if (Input::GetKeyDown(key)) {
            Take(key);
            // One key per wait: of two pressed in the same frame, the lower enum value wins.
            return;
        }
    }
}

}  // namespace engine::ui
