/*
 * Fits rendering and population limits to the device's memory once, at scene start. Apply first
 * adds the extras a high-memory device gets in certain scenes, then applies the memory tier in
 * every scene, so whatever the tier sets replaces the scene's choice. Both steps reach the
 * population controller through Ai, which is why it is looked up before either.
 */
#include "city/flow/Disable.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace {
// Null when no object has the tag or the tagged one carries no Camera; callers test for it.
engine::Camera* MainCamera() {
    engine::GameObject* go = engine::GameObject::FindWithTag("MainCamera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

// Bounds are tried from the highest down and the first one met wins: 4096 MB gets 1280 by 600,
// 3500 just misses that and gets 800 by 480, and 3099 falls to the last row.
Disable::Tier Disable::TierFor(int memoryMB) {
    if (memoryMB >= 7501) return {1920, 1080, 120};
    if (memoryMB >= 3501) return {1280, 600, 90};
    if (memoryMB >= 3100) return {800, 480, 30, true, 600.0f, true, 2, 1};
    return {800, 480, 30, true, 1150.0f, true, 3, 2};
}

void Disable::Start() {
    Apply(engine::SystemInfo::systemMemorySize(), engine::SceneManager::ActiveSceneName());
}

void Disable::Apply(int memoryMB, std::string_view scene) {
    // Ai is replaced only when a tagged object is found; otherwise an earlier reference stays.
    if (engine::GameObject* ai = engine::GameObject::FindWithTag(engine::PopulationController::kTag)) Ai = ai;
    const bool high = memoryMB >= kHighMemory;
    if (high && scene == "City") {
        engine::Application::targetFrameRate = 120;
        if (engine::Camera* cam = MainCamera()) cam->farClipPlane = 1500.0f;
        engine::QualitySettings::shadows = engine::ShadowQuality::HardOnly;
        SetPopulation(5, 4);
    }
    if (high && scene == "City Night") {
        for (const char* name : {"MostLights", "AirPlaeLights"})
            if (engine::Template t = engine::Resources::Load(name)) engine::Instantiate(t);
    }
    if (high && scene == "Home") {
        engine::Application::targetFrameRate = 90;
        EnableVintage();
    }
    if (high && scene == "Pub") EnableVintage();
    if (high && scene == "Startgame") {
        EnableVintage();
        engine::QualitySettings::shadows = engine::ShadowQuality::HardOnly;
    }

    const Tier tier = TierFor(memoryMB);
    // On a desktop the tier's mode is what full screen uses; a window keeps its own size.
    engine::QualitySettings::fullScreenMode = {tier.width, tier.height, tier.refreshRate, tier.fullScreen};
    if (engine::Screen::fullScreen) engine::Display::SetResolution(tier.width, tier.height, true, tier.refreshRate);
    // A far clip of zero or less leaves the camera's distance alone, including one set for the
    // scene above.
    if (tier.farClip > 0.0f)
        if (engine::Camera* cam = MainCamera()) cam->farClipPlane = tier.farClip;
    if (tier.fogOff) engine::RenderSettings::fog = false;
    // A negative limit means the tier has no say; 0 is a real limit and is applied.
    if (tier.maxPedestrians >= 0) SetPopulation(tier.maxPedestrians, tier.maxVehicles);
}

void Disable::SetPopulation(int pedestrians, int vehicles) {
    // Without a population controller only the limits are skipped.
    engine::GameObject* ai = Ai.Get();
    auto* limits = ai ? ai->GetComponent<engine::PopulationController>() : nullptr;
    if (!limits) return;
    limits->maxPedestrians = pedestrians;
    limits->maxVehicles = vehicles;
}

// Looks for the filter on this component's own object, and does nothing when there is none.
void Disable::EnableVintage() {
    if (auto* filter = GetComponent<engine::ColorFilter>()) filter->SetEnabled(true);
}
