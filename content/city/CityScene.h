#pragma once
// The city's scenes: "City" (by day, with the day, dusk and night cycle) and "City Night", the
// same town at night. Both are built from the layout: the always-present streets, terrain and
// stand-ins, the streaming zones whose groups fill the districts in around the camera, the sun,
// sky and palette, a walker with the street camera, the HUD with the map, the hospital's door,
// sounds, and every registered city part.
#include "content/city/CityParts.h"

namespace engine {
class Scene;
}

namespace content::city {

inline constexpr const char* kCityDayScene = "City";
inline constexpr const char* kCityNightScene = "City Night";

void RegisterCityScenes();
void BuildCity(engine::Scene& scene, CityLook look);

}  // namespace content::city
