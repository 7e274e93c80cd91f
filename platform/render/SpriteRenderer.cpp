/*
 * Bounds a sprite with a cube, since the way it faces follows the camera and not its transform.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/Transform.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    const Vector3 s = transform()->LossyScale();
    // Size 2 by 1 at scale 3 gives half of 6, so 3.
    const float r = 0.5f * std::max(size.x * std::fabs(s.x), size.y * std::fabs(s.y));
    return {transform()->Position(), Vector3(r)};
}

}  // namespace engine
