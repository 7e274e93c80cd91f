#pragma once
// The map of the city drawn from its layout: sea, beach, parks and fields, lots and buildings,
// the streets (main ones in yellow), the runway; and the map panel that shows it with the
// districts' names, the entrances and the player's marker.
#include "content/city/CityLayout.h"
#include "platform/core/Image.h"

namespace engine {
class GameObject;
}

namespace content::city {

// What the picture covers, x0 z0 x1 z1, and its metres per pixel.
inline constexpr Rect kMapArea{520, 260, 1800, 3880};
inline constexpr float kMapMetresPerPixel = 2.5f;

// Made on first use.
const engine::Image& MapPicture();

// The full-screen map panel under `canvas`, hidden; its "Map Picture" is moved by the map mover
// that the panel's object carries. Returns the panel.
engine::GameObject* BuildMapPanel(engine::GameObject* canvas, const CityLayout& layout);

}  // namespace content::city
