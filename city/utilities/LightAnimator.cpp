#include "city/utilities/LightAnimator.h"

#include <cmath>

#include "platform/time/Time.h"

void LightAnimator::Update() {
    if (textures.empty()) return;
    const auto n = static_cast<float>(textures.size());
    // Kept within one round of the frames: the shown frame is the same, and a sign left on for
    // days still flips at its rate.
    frameTime = std::fmod(frameTime + engine::Time::deltaTime * speed, n);
    const auto k = static_cast<std::size_t>(std::fabs(frameTime)) % textures.size();
    if (!material) return;
    material->SetMainTexture(textures[k]);
    material->SetTexture("_Illum", textures[k]);
}
