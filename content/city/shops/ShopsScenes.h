#pragma once
// The garage and the wardrobe, each shown in a scene of its own ("Garage", "Wardrobe"), with their
// settings and templates; and the keys they add to `state FILE` in every scene (the contribution
// "shops"): "clothes" (per slot its saved value and what the figure wears, the city's player
// first), "ownedCars", "chosenCar" and "carPaint" (the saved paint, null for none).

namespace content::city {

inline constexpr const char* kGarageScene = "Garage";
inline constexpr const char* kWardrobeScene = "Wardrobe";

// Reads and checks cars.json and clothes.json, registers the items, both scenes and the state's
// keys; run after the vehicles are registered, since the cars' models are checked.
void RegisterShops();

}  // namespace content::city
