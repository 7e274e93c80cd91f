#pragma once
// The physics layers of the shooting levels: the player, the targets by kind, and the level's
// solid geometry (what the feet stand on and bullets strike).
#include "platform/physics/LayerMask.h"

namespace content::shooter {

inline constexpr int kPlayerLayer = 20;
inline constexpr int kEnemyLayer = 21;
inline constexpr int kHostageLayer = 22;
inline constexpr int kBarrelLayer = 23;
inline constexpr int kGroundLayer = 24;

inline constexpr int Bit(int layer) {
    return 1 << layer;
}
// What bullets can strike: every target and the level's geometry, never the player.
inline constexpr int kShotMask =
    Bit(kEnemyLayer) | Bit(kHostageLayer) | Bit(kBarrelLayer) | Bit(kGroundLayer) | Bit(engine::LayerMask::Default);

// Names the layers (for the debug views); the levels and the menu call it when they are built.
void NameShooterLayers();

}  // namespace content::shooter
