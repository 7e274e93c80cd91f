/*
 * Runs an endless cycle in which each phase applies its settings and then schedules the next:
 * Start calls Day, then func5, func4 and func6 follow, and func6 calls Day again. One full round
 * takes 110 + 90 + 110 = 310 seconds.
 */
#include "city/ambience/LightNightTimer1.h"

#include "platform/app/Trace.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kDayPitch = 117.9f, kDuskPitch = 154.5f, kSunYaw = 142.6f;
}

// Only the first two material slots are replaced; further slots keep what they had. A null
// material leaves the renderer untouched.
void LightNightTimer1::SetBuildings(const engine::MaterialPtr& m) {
    auto* r = GetComponent<engine::Renderer>();
    if (!r || !m) return;
    mats = r->sharedMaterials();
    mats[0] = m;
    if (mats.size() > 1) mats[1] = m;
    r->SetSharedMaterials(mats);
}

void LightNightTimer1::SetSun(float pitch) {
    if (engine::Light* sun = Light1.Get()) sun->transform()->SetEulerAngles({pitch, kSunYaw, 0.0f});
}

// The pointer itself is kept, not a copy of the text, so pass a string literal or something that
// lives as long.
void LightNightTimer1::Enter(const char* name) {
    phase = name;
    engine::Trace::Event("dayPhase", {{"phase", name}});
}

void LightNightTimer1::Day() {
    SetSun(kDayPitch);
    if (engine::GameObject* lights = Light.Get()) lights->SetActive(false);
    engine::RenderSettings::skybox = skyBalus;
    SetBuildings(Shenq);
    Enter("day");
    // The name must match an entry in the ENGINE_METHODS table of the header.
    Invoke("func5", kDaySeconds);
}

void LightNightTimer1::Start() { Day(); }

// Dusk leaves the buildings and the night lights alone, so the day's materials stay until func4
// swaps them.
void LightNightTimer1::func5() {
    engine::RenderSettings::skybox = skyMayramut;
    engine::RenderSettings::ambientLight = startcolor;
    SetSun(kDuskPitch);
    Enter("dusk");
    Invoke("func4", kDuskSeconds);
}

void LightNightTimer1::func4() {
    if (engine::GameObject* lights = Light.Get()) lights->SetActive(true);
    engine::RenderSettings::ambientLight = endcolor;
    engine::RenderSettings::skybox = skyNight;
    SetBuildings(theNewMaterial);
    Enter("night");
    Invoke("func6", kNightSeconds);
}

void LightNightTimer1::func6() {
    // The day after a night also brings its ambient light back; the first day keeps the scene's.
    engine::RenderSettings::ambientLight = cerekcolor;
    Day();
}
