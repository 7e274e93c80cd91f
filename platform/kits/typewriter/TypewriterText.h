#pragma once
// Types a text into a UI label a character at a time, at `charactersPerSecond`, on scaled time
// (so a paused game pauses the typing) unless `useUnscaledTime` is set. Characters are whole
// UTF-8 code points: the label never shows half a letter. `OnTypingDone` is raised once per
// text, when the last character shows or when the typing is skipped. A tap on the label (when
// `skipOnTap` is set and the label takes pointers) skips to the whole text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

namespace ui {
class Text;
}

class TypewriterText : public Component, public ui::IPointerClickHandler {
public:
    Ref<ui::Text> label;  // the label on this object when empty
    float charactersPerSecond = 30.0f;
    bool useUnscaledTime = false;
    bool skipOnTap = true;
    float startDelay = 0.0f;  // seconds before the first character
    Event<> OnTypingDone;

    // Starts typing `text` from nothing. A text it replaces half-typed raises no done event.
    void Type(std::string text);
    // Shows the whole text now.
    void Skip();
    // Empties the label and stops.
    void Clear();

    bool IsTyping() const { return typing; }
    const std::string& FullText() const { return full; }
    // Characters (code points) shown so far, and in the whole text.
    std::size_t VisibleCharacters() const { return shownChars; }
    std::size_t TotalCharacters() const { return starts.size(); }
    // Seconds the whole text takes at the current rate, the start delay included.
    float Duration() const;

    void Update() override;
    void OnPointerClick(ui::PointerEventData& eventData) override;

private:
    ui::Text* Label();
    void ShowCharacters(std::size_t count);
    void Finish();

    std::string full;
    std::vector<std::size_t> starts;  // byte offset of each code point
    std::size_t shownChars = 0;
    float elapsed = 0.0f;
    bool typing = false;
};

}  // namespace engine
