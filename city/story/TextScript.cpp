/*
 * Picks a story message by number and shows it on the sliding panel. Calls come in through func1
 * and places through OnTriggerEnter, each with its own numbering, so 2 means a different text in
 * each. Both end in Show, which schedules func2 to slide the panel out.
 */
#include "city/story/TextScript.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/ui/Image.h"

std::string_view TextScript::CallMessage(int number) {
    switch (number) {
        case 0:
            return "Hello, this is Diana. Please come here quickly, near the red bridge. Something happened. Please "
                   "hurry up!";
        case 2: return "Aliens have attacked, I am Dianna's sister, please come to the desert soon.";
        case 3:
            return "Hello Doctor. We need you. The cats have multiplied and they need urgent treatment. Come to the "
                   "hospital";
        default: return {};
    }
}

// TextNumber starts at 0, which has no text here, so a volume shows nothing until it is given a
// number from 1 to 3.
std::string_view TextScript::PlaceMessage(int number) {
    switch (number) {
        case 1: return "Good day! My owl has appeared above the bridge: Can You help me save it?";
        case 2: return "Go get the owl";
        case 3: return "Bring owl to Diana";
        default: return {};
    }
}

void TextScript::func1(int number) {
    if (number == 1) {
        // An empty message slides the panel in with whatever the console already holds; nothing is
        // typed or traced.
        Show({});
        return;
    }
    const std::string_view message = CallMessage(number);
    // An unknown number leaves the panel and its running timer alone.
    if (!message.empty()) Show(message);
}

void TextScript::OnTriggerEnter(engine::Collider*) {
    const std::string_view message = PlaceMessage(TextNumber);
    if (!message.empty()) Show(message);
}

void TextScript::Show(std::string_view message) {
    if (!message.empty()) {
        if (engine::TypewriterText* console = textConsole.Get()) console->Type(std::string(message));
        engine::Trace::Event("storyMessage", {{"text", message}});
    }
    if (engine::GameObject* panel = TextPanel.Get())
        if (auto* anim = panel->GetComponent<engine::Animator>()) anim->Play(kSlideIn);
    // A message shown while another is up gets its own full time on screen.
    CancelInvoke("func2");
    // With messages at 0 s and 3 s the panel leaves at 8 s; without the cancel the first timer
    // would close it at 5 s.
    Invoke("func2", kShownSeconds);
}

void TextScript::func2() {
    if (engine::GameObject* panel = TextPanel.Get())
        if (auto* anim = panel->GetComponent<engine::Animator>()) anim->Play(kSlideOut);
}

void TextScript::nkarColor() {
    // Channels run from 0 to 1, so 0.239 is about 61 of 255: an opaque green.
    if (engine::ui::Image* image = NkarColor.Get()) image->color = engine::Color(0.0f, 1.0f, 0.239f, 1.0f);
}
