/*
 * Supplies the collector with a static batch's materials and bounds.
 */
#include "platform/render/StaticBatch.h"

#include "platform/scene/Transform.h"

namespace engine {

void StaticBatch::SetGeometry(std::shared_ptr<const StaticGeometry> g) { geometry = std::move(g); }

const MaterialPtr& StaticBatch::EffectiveSlotMaterial(int slot) const {
    // Follows one step only: the source's own slots are read, even if it has a slotSource too.
    if (const Renderer* source = slotSource.Get(); source && source != this) return source->SlotMaterial(slot);
    return SlotMaterial(slot);
}

Bounds StaticBatch::WorldBounds() const {
    // Without geometry, a point at the transform.
    if (!geometry) return {transform()->Position(), Vector3(0.0f)};
    return TransformBounds(geometry->bounds, transform()->LocalToWorldMatrix());
}

}  // namespace engine
