#pragma once
// The fairground: the sixteen rides laid out on a fenced green with paths, lamps, stalls and the
// small things the scene utilities drive (a ticket booth door, a lit sign, prize crates to shoot,
// a cat statue, a cat show, far hills with detail levels). The city calls BuildFairground at its
// fairground area; the "Fairground" scene shows it on its own.
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::city {

// The ground the fairground covers about its origin (x, z), fence and grass included: the rides
// stand in four rows to +z, the forecourt with the gate lies to -z.
inline constexpr float kFairgroundMinX = -80.0f, kFairgroundMaxX = 80.0f;
inline constexpr float kFairgroundMinZ = -100.0f, kFairgroundMaxZ = 80.0f;

// Registers the ride templates and the fairground's own ("Crate Pieces", "Dust Puff").
void RegisterFairgroundTemplates();

// Builds the whole fairground at `origin` (the middle of its central plaza) under `parent` and
// returns its root, "Fairground". With `withHills` false the far hills are left out (the city
// has its own far blocks).
engine::GameObject* BuildFairground(const engine::Vector3& origin, engine::Transform* parent = nullptr,
                                    bool withHills = true);

}  // namespace content::city
