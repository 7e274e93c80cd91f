/*
 * Derives the colour from the game time alone, so it keeps no state between frames.
 */
#include "city/ambience/colorChange.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

float colorChange::Blend(float time) {
    // Folds time into a triangle wave: 3.25 s leaves 1.25, which gives 0.75. Negative times count
    // as 0.
    const float t = std::fmod(std::max(time, 0.0f), 2.0f);
    return t <= 1.0f ? t : 2.0f - t;
}

void colorChange::Update() {
    auto* r = GetComponent<engine::Renderer>();
    if (!r) return;
    const float t = Blend(engine::Time::time);
    const engine::Color c = color01 + (color02 - color01) * t;
    const engine::MaterialPtr m = r->material();
    m->SetColor(c);
    m->SetColor("_EmissionColor", c);
}
