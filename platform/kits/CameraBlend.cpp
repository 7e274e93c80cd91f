/*
 * Turns elapsed seconds into a blend weight: a quarter through, linear gives 0.25 and ease-in-out
 * about 0.156.
 */
#include "platform/kits/CameraBlend.h"

#include "platform/core/Math.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
    if (IsCut()) {
        return 1.0f;
    }
    const float t = Mathf::Clamp01(elapsed / time);
    return style == Style::Linear ? t : t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
