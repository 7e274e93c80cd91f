#include "city/intro/IntroState.h"

#include <nlohmann/json.hpp>

#include "city/intro/GameStart1.h"
#include "city/intro/NavjiSlider.h"
#include "platform/input/StateRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Slider.h"

namespace city {
namespace {

void IntroKeys(nlohmann::json& s) {
    const GameStart1* story = GameStart1::Story();
    if (!story) return;
    nlohmann::json intro = {{"step", story->LastStep()}, {"countdown", story->currntTime}, {"failed", story->Failed()}};
    const NavjiSlider* gauge = engine::FindObjectOfType<NavjiSlider>();
    const engine::ui::Slider* slider = gauge ? gauge->slider.Get() : nullptr;
    intro["gauge"] = slider ? nlohmann::json(slider->value()) : nlohmann::json();
    intro["finished"] = gauge && gauge->Finished();
    s["intro"] = std::move(intro);
}

}  // namespace

void RegisterIntroState() { engine::StateRegistry::Add("intro", IntroKeys); }

}  // namespace city
