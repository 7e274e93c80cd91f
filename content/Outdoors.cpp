/*
 * Turns an OutdoorLook into global render settings, a sky material and one sun object, and
 * converts packed 0xRRGGBB numbers into colours.
 */
#include "content/Outdoors.h"

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"

namespace content {

using namespace engine;

// Each byte is divided by 255, so 0x8088A0 gives about 0.50, 0.53 and 0.63; bits above the lowest
// 24 are ignored.
Color RgbColor(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, alpha};
}

void LightOutdoors(const OutdoorLook& look) {
    // The reset comes first because it would wipe the sky and ambient light set below.
    RenderSettings::Reset();
    auto sky = Material::Create("Sky Gradient");
    sky->SetColor("_SkyTint", RgbColor(look.skyTint));
    sky->SetColor("_HorizonColor", RgbColor(look.horizon));
    sky->SetColor("_GroundColor", RgbColor(look.ground));
    RenderSettings::skybox = sky;
    RenderSettings::ambientLight = RgbColor(look.ambient);
    QualitySettings::shadows = ShadowQuality::All;
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->intensity = look.sunIntensity;
    light->color = RgbColor(look.sunColor);
    sun->transform()->SetEulerAngles(look.sunEuler);
}

}  // namespace content
