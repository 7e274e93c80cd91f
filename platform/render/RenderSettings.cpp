/*
 * Restores the scene's fog, ambient, sky and shadow-plane statics to their declared defaults;
 * QualitySettings is left alone.
 */
#include "platform/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = {0.78f, 0.86f, 0.95f, 1.0f};
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.45f, 0.48f, 0.55f, 1.0f};
    skybox.reset();
    shadowPlaneHeight = 0.0f;
}

}  // namespace engine
