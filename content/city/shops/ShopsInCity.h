#pragma once
// The garage and the wardrobe as screens of a city scene: both built out of sight below the
// city, their ways in on the HUD (hidden with the HUD by the city's GamePanel while a mini-game or
// a video runs), and the city's player (tagged "dambul") dressed from the saved choice.
#include "content/city/shops/GarageScreen.h"
#include "content/city/shops/WardrobeScreen.h"

class GamePanel;
class PlayerClothes;

namespace content::city {

struct CityShops {
    GarageScreen garage;
    Wardrobe wardrobe;
    GamePanel* hud = nullptr;
    PlayerClothes* playerClothes = nullptr;  // null when the scene has no player with a rig
};

// Into the scene being built, once per build, after the HUD: the screen canvases there by then
// are hidden while a shop is open. `garageDoor` is where the garage stands in the city; the
// screens go this far beneath it.
inline constexpr float kShopsDepth = 250.0f;
CityShops PlaceShopsInCity(const engine::Vector3& garageDoor, float yaw);

// The debug step "give Money N" for the city wallet while the scene is up (scripts buy with it),
// unless the scene already has a "give" of its own.
void AddCityWalletStep();

// Puts PlayerClothes on a figure with a procedural person rig, rebuilding its body as one skinned
// renderer if it was built otherwise. Null, logged, when the figure has no rig.
PlayerClothes* DressFigure(engine::GameObject& figure);

}  // namespace content::city
