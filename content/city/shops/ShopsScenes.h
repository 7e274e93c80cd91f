#pragma once
// The garage and the wardrobe, each shown in a scene of its own ("Garage", "Wardrobe"), with their
// settings and templates; and the state they add for `state FILE` (clothes, ownedCars, chosenCar).
#include <string>

namespace content::city {

inline constexpr const char* kGarageScene = "Garage";
inline constexpr const char* kWardrobeScene = "Wardrobe";

// Reads and checks cars.json and clothes.json, registers the items and both scenes; run after the
// vehicles are registered, since the cars' models are checked.
void RegisterShops();
// The shops' keys of the state: "clothes" (per slot its saved value and what the figure wears),
// "wallet", "ownedCars", "chosenCar" and "carPaint" (the saved paint, null for none), as one JSON
// object's members.
std::string ShopsStateMembers();

}  // namespace content::city
