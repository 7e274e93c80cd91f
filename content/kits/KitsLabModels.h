#pragma once
// The models of the Kits Lab, built from primitives: a person to walk and orbit, a helicopter,
// a light aeroplane with moving surfaces and gear, and a striped radio mast to find.
#include "content/Outdoors.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace engine {
class GameObject;
}

namespace content::kitslab {

inline engine::Color Hex(unsigned rgb, float alpha = 1.0f) { return RgbColor(rgb, alpha); }
engine::MaterialPtr Paint(const char* name, unsigned rgb, float alpha = 1.0f);

// Each returns the model's root, named as its argument, at `position` facing `yaw`.
// The person stands on its feet; the flying machines stand on their skids and wheels, with a
// rigid body and their kit's components switched off.
engine::GameObject* BuildFigure(const char* name, engine::Vector3 position, float yaw);
engine::GameObject* BuildHelicopter(const char* name, engine::Vector3 position, float yaw);
engine::GameObject* BuildAeroplane(const char* name, engine::Vector3 position, float yaw);
engine::GameObject* BuildBeacon(const char* name, engine::Vector3 position);

// Heights of the roots above the ground when standing.
inline constexpr float kHelicopterRestHeight = 1.05f;
inline constexpr float kAeroplaneRestHeight = 1.675f;

}  // namespace content::kitslab
