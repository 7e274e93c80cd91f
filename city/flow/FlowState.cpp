/*
 * Adds a "flow" section to the state registry, reporting the settings, limits, return point and
 * money in force. RegisterFlowState hands over FlowKeys as a callback, which reads the current
 * values from the engine's and the city's shared objects when it is called. What the scene lacks
 * is written as null, so its key is still there for a reader.
 */
#include "city/flow/FlowState.h"

#include <nlohmann/json.hpp>

#include "city/core/CityPrefs.h"
#include "city/core/SaveSystem.h"
#include "city/core/Wallet.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/input/StateRegistry.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"

namespace city {
namespace {

const char* ShadowName(engine::ShadowQuality q) {
    switch (q) {
        case engine::ShadowQuality::Disable: return "disable";
        case engine::ShadowQuality::HardOnly: return "hardOnly";
        case engine::ShadowQuality::All: return "all";
    }
    // Reached just by a value outside the three cases, since each of them returns.
    return "all";
}

void FlowKeys(nlohmann::json& s) {
    using engine::QualitySettings;
    s["targetFrameRate"] = engine::Application::targetFrameRate;
    const engine::FullScreenMode& mode = QualitySettings::fullScreenMode;
    s["resolution"] = {{"width", mode.width}, {"height", mode.height}, {"refreshRate", mode.refreshRate},
                       {"fullScreen", mode.fullScreen}};
    // What the player sees: a desktop window keeps its size whatever the tier.
    s["window"] = {{"width", engine::Screen::width}, {"height", engine::Screen::height},
                   {"fullScreen", engine::Screen::fullScreen}};
    const engine::GameObject* camObject = engine::GameObject::FindWithTag("MainCamera");
    const engine::Camera* cam = camObject ? camObject->GetComponent<engine::Camera>() : nullptr;
    // Null when nothing carries the tag or the tagged object has no Camera, which keeps a missing
    // camera apart from a far clip of 0.
    s["farClip"] = cam ? nlohmann::json(cam->farClipPlane) : nlohmann::json();
    s["fog"] = engine::RenderSettings::fog;
    s["shadows"] = ShadowName(QualitySettings::shadows);
    const engine::GameObject* ai = engine::GameObject::FindWithTag(engine::PopulationController::kTag);
    const auto* limits = ai ? ai->GetComponent<engine::PopulationController>() : nullptr;
    s["population"] = limits ? nlohmann::json{{"maxVehicles", limits->maxVehicles}, {"maxPedestrians", limits->maxPedestrians}}
                             : nlohmann::json();
    if (const SaveSystem* save = SaveSystem::instance.Get()) {
        // A brace list of pairs that start with a string becomes a JSON object; the three bare
        // numbers of `position` become an array in x, y, z order.
        s["returnPoint"] = {{"city", save->city},
                            {"level", save->level},
                            {"position", {save->pos.x, save->pos.y, save->pos.z}},
                            {"saved", save->saved}};
    } else {
        s["returnPoint"] = nullptr;
    }
    s["wallet"] = Wallet::GetCoint();
    // Where the first hub leads: null until the story intro has noted the menu.
    const auto first = CityPrefs::FirstSceneName.name;
    // HasKey decides, not the text: a name stored empty is written as an empty string, an unset
    // one as null.
    s["firstScene"] = engine::PlayerPrefs::HasKey(first) ? nlohmann::json(engine::PlayerPrefs::GetString(first)) : nlohmann::json();
}

}  // namespace

void RegisterFlowState() {
    // The Has check makes a second call do nothing, so the first registration stays.
    if (!engine::StateRegistry::Has("flow")) engine::StateRegistry::Add("flow", FlowKeys);
}

}  // namespace city
