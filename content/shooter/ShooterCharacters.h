#pragma once
// The shooter's people and things: the two playable characters, the enemy, the hostage, the
// explosive barrel and the short-lived effects (blood, blast, bullet impact), all as templates.
#include <string>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::shooter {

inline constexpr const char* kKaiTemplate = "Shooter Kai";
inline constexpr const char* kNoraTemplate = "Shooter Nora";
inline constexpr const char* kEnemyTemplate = "Shooter Enemy";
inline constexpr const char* kHostageTemplate = "Shooter Hostage";
inline constexpr const char* kBarrelTemplate = "Explosive Barrel";
inline constexpr const char* kBloodTemplate = "Blood Burst";
inline constexpr const char* kExplosionTemplate = "Explosion";
inline constexpr const char* kImpactTemplate = "Bullet Impact";
inline constexpr int kKaiID = 1;
inline constexpr int kNoraID = 2;

void RegisterShooterCharacters();

// A character's model alone (a rig with its clothes and gun, idle), for the menu's stage.
engine::GameObject* BuildShowcaseModel(engine::Transform* parent, int playerID);

}  // namespace content::shooter
