#pragma once
// The wardrobe, a screen of the city: a boutique corner with the player's figure on a podium, the
// wardrobe camera (an animator whose states "CamerAnim{n}" and "CamerAnim{n} 0" swing it to a
// slot and back) and the clothes panel. The catalogue comes from clothes.json.
#include "platform/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class ClothesDataBase;
class PlayerClothes;
class PlayerClothesPanel;

namespace content::city {

inline constexpr const char* kWardrobeCamera = "Wardrobe Camera";
inline constexpr const char* kWardrobeFigure = "Wardrobe Figure";

struct Wardrobe {
    engine::GameObject* root = nullptr;
    engine::GameObject* stage = nullptr;  // the boutique and the figure; off while closed unless `ownCamera`
    PlayerClothesPanel* panel = nullptr;
    PlayerClothes* figure = nullptr;
    ClothesDataBase* database = nullptr;
    engine::Camera* camera = nullptr;  // off until the wardrobe opens, unless `ownCamera`
    engine::GameObject* openButton = nullptr;  // the HUD's way in; hidden while the wardrobe is open
};

// Builds the wardrobe at `anchor`, facing `yaw`. With `ownCamera` the wardrobe camera is the
// scene's main camera from the start (the wardrobe's own scene); otherwise it takes over while the
// wardrobe is open and gives the view back when it closes. The panel starts closed.
Wardrobe PlaceWardrobe(const engine::Vector3& anchor, float yaw, bool ownCamera);

// The animator controller of the wardrobe camera: "Wardrobe View" and the two states per slot.
void RegisterWardrobeTemplates();

}  // namespace content::city
