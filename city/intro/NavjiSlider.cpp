/*
 * Pits the button's presses against a steady fall on one slider and tells the story which end was
 * reached. The low end refills the gauge and can come again, the high end sets `finished` and
 * closes both ways.
 */
#include "city/intro/NavjiSlider.h"

#include "city/intro/GameStart1.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

using namespace engine;

void NavjiSlider::Start() {
    if (ui::Slider* s = slider.Get()) s->SetValue(kStartValue);
    if (GameStart1* story = GameStart1::Story()) gameStart1 = story;
}

void NavjiSlider::ButtonClicPlus() {
    if (finished) return;  // the boat is home
    if (ui::Slider* s = slider.Get()) s->SetValue(s->value() + Time::fixedDeltaTime * kPressPerSecond);
}

void NavjiSlider::FixedUpdate() {
    ui::Slider* s = slider.Get();
    // Once the end has played the gauge rests: neither the end nor a failure comes again.
    if (!s || finished) return;
    // Left alone, the gauge needs about 14.9 s to fall from 0.893 to zero (0.893 / 0.06).
    s->SetValue(s->value() - Time::fixedDeltaTime * kFallPerSecond);
    GameStart1* story = gameStart1.Get();
    if (s->value() <= 0.0f) {
        if (story) story->func14();
        if (GameObject* t = NavTimeLine.Get()) t->SetActive(true);
        s->SetValue(kStartValue);
    } else if (s->value() >= kGoal) {
        // Set before the story is called, so whatever func16 and func17 start already finds the
        // gauge finished.
        finished = true;
        if (story) story->func16();
        if (GameObject* t = CatEndTimeLine.Get()) t->SetActive(true);
        if (story) story->func17();
    }
}
