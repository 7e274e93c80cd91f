/*
 * Adds an `intro` object to the state, read afresh on each call from the story, the rowing gauge
 * and the helicopter. Everything hangs on the story instance: without it the key is left out
 * altogether, while a missing gauge or helicopter only leaves its own part null, false or absent.
 */
#include "city/intro/IntroState.h"

#include <nlohmann/json.hpp>

#include "city/intro/GameStart1.h"
#include "city/intro/NavjiSlider.h"
#include "platform/input/StateRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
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
    // Null when there is no gauge or no slider, which keeps that case apart from a gauge standing
    // at 0.
    intro["gauge"] = slider ? nlohmann::json(slider->value()) : nlohmann::json();
    intro["finished"] = gauge && gauge->Finished();
    // The helicopter of the set piece: where it is and whether the story holds it.
    if (const engine::GameObject* drone = story->Drone.Get()) {
        const engine::Vector3 at = drone->transform()->Position();
        const auto* parent = drone->transform()->Parent();
        // Held means parented directly to DroneTarget; a helicopter deeper below it counts as not
        // held.
        intro["helicopter"] = {{"position", {at.x, at.y, at.z}},
                               {"held", parent && story->DroneTarget && parent == story->DroneTarget->transform()}};
    }
    s["intro"] = std::move(intro);
}

}  // namespace

void RegisterIntroState() { engine::StateRegistry::Add("intro", IntroKeys); }

}  // namespace city
