/*
 * Switches the sun between two intensities as the component is enabled and disabled, if the light
 * still exists.
 */
#include "content/city/NightSun.h"

#include "platform/render/Light.h"

namespace content::city {

void NightSun::OnEnable() {
    if (engine::Light* l = sun.Get()) l->intensity = nightIntensity;
}

void NightSun::OnDisable() {
    if (engine::Light* l = sun.Get()) l->intensity = dayIntensity;
}

}  // namespace content::city
