/*
 * Reveals a text by time: Type records where each code point starts, Update turns elapsed time
 * into a character count, and ShowCharacters copies that prefix into the label. Finish is the one
 * place that raises the done event, and its typing check stops a second raise.
 */
#include "platform/kits/typewriter/TypewriterText.h"

#include <utility>

#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// A byte that begins a code point: anything but a continuation byte (10xxxxxx).
bool StartsCharacter(unsigned char byte) {
    return (byte & 0xC0u) != 0x80u;
}

}  // namespace

ui::Text* TypewriterText::Label() {
    if (!label) label = GetComponent<ui::Text>();
    return label.Get();
}

void TypewriterText::Type(std::string text) {
    full = std::move(text);
    starts.clear();
    for (std::size_t i = 0; i < full.size(); ++i)
        if (StartsCharacter(static_cast<unsigned char>(full[i]))) starts.push_back(i);
    elapsed = 0.0f;
    typing = true;
    shownChars = 0;
    if (ui::Text* t = Label()) t->text.clear();
    // An empty text is done at once, so the event fires before Type returns; typing must already
    // be true here.
    if (starts.empty()) Finish();
}

void TypewriterText::Skip() {
    if (!typing) return;
    ShowCharacters(starts.size());
    Finish();
}

void TypewriterText::Clear() {
    full.clear();
    starts.clear();
    // Stops without going through Finish, so no done event is raised.
    typing = false;
    shownChars = 0;
    if (ui::Text* t = Label()) t->text.clear();
}

float TypewriterText::Duration() const {
    const float rate = charactersPerSecond > 0.0f ? charactersPerSecond : 0.0f;
    return startDelay + (rate > 0.0f ? static_cast<float>(starts.size()) / rate : 0.0f);
}

void TypewriterText::Update() {
    if (!typing) return;
    elapsed += useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (charactersPerSecond <= 0.0f) {  // no rate: nothing to wait for
        Skip();
        return;
    }
    const float typed = std::max(0.0f, elapsed - startDelay) * charactersPerSecond;
    // A hair over the count so that a whole number of frames lands on its character.
    const auto count = static_cast<std::size_t>(std::min(typed + 1e-4f, static_cast<float>(starts.size())));
    ShowCharacters(count);
    if (shownChars >= starts.size()) Finish();
}

void TypewriterText::ShowCharacters(std::size_t count) {
    if (count == shownChars) return;
    shownChars = count;
    ui::Text* t = Label();
    if (!t) return;
    // The next character's start is the end of the prefix: "aéb" has starts 0, 1, 3, so two
    // characters take 3 bytes.
    const std::size_t bytes = count < starts.size() ? starts[count] : full.size();
    t->text.assign(full, 0, bytes);
}

void TypewriterText::Finish() {
    if (!typing) return;
    // Cleared before the event so that a handler can call Type for the next text.
    typing = false;
    OnTypingDone.Invoke();
}

void TypewriterText::OnPointerClick(ui::PointerEventData&) {
    if (skipOnTap) Skip();
}

}  // namespace engine
