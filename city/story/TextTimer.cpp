/*
 * Queues both steps of a caption's life in Start, so the 10 s to its removal include the 2 s
 * before its label is enabled.
 */
#include "city/story/TextTimer.h"

#include "platform/ui/Text.h"

void TextTimer::Start() {
    Invoke("ShowText", kShowAfter);
    if (engine::GameObject* txt = Txt.Get()) engine::Destroy(txt, kGoneAfter);
}

void TextTimer::ShowText() {
    if (engine::GameObject* txt = Txt.Get())
        if (auto* label = txt->GetComponent<engine::ui::Text>()) label->SetEnabled(true);
}
