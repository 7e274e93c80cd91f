#pragma once
// Draws merged static geometry: chunks of buildings, roads and street furniture, each with its
// detail levels, culled and levelled per chunk by the collector and kept on the GPU by the
// backend, so that a moving camera costs no baking. Each shape's colour is a palette cell of one
// of the material slots (a texture of colours) or, without a texture, the slot's colour.
#include <memory>

#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticMesh.h"

namespace engine {

class StaticBatch final : public Renderer {
public:
    static constexpr int kMaxSlots = 4;

    StaticBatch() { kind = Kind::Static; }

    // Geometry may be shared between batches (a streamed district built once and shown again).
    void SetGeometry(std::shared_ptr<const StaticGeometry> geometry);
    const StaticGeometry* Geometry() const { return geometry.get(); }
    const std::shared_ptr<const StaticGeometry>& SharedGeometry() const { return geometry; }

    // When set, slot materials are read from that renderer's slots, so that swapping them there
    // (the night's palette) recolours every batch that follows it.
    Ref<Renderer> slotSource;
    // A driver of detail levels may pin every chunk to one level (-1: by distance).
    int levelOverride = -1;
    // Scales every chunk's switch distances (a lower device tier draws coarser shapes sooner).
    float lodBias = 1.0f;

    const MaterialPtr& EffectiveSlotMaterial(int slot) const;
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<const StaticGeometry> geometry;
};

}  // namespace engine
