/*
 * Adds a click listener to the button on the same object at start, with this component as its
 * owner. OnDestroy uses that owner to take the listener off again.
 */
#include "city/ambience/ClickButton.h"

#include "city/ambience/GlobalAudio.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void ClickButton::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Warning("[ClickButton] no button on " + gameObject()->Name());
        return;
    }
    button->onClick.AddListener(
        [] {
            // The instance is looked up at each click, so without a live one the click is just
            // silent.
            if (GlobalAudio* audio = GlobalAudio::instance.Get()) audio->Click();
        },
        this);
}

void ClickButton::OnDestroy() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.RemoveListeners(this);
}
