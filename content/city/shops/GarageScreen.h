#pragma once
// The garage, a screen of the city: a showroom with the chosen car turning on a turntable, the
// car tiles, buy and select, and the five paints. The cars come from cars.json; the models from
// the vehicle content ("Car_0" ... "Car_7", the drone and the UFO).
#include <string>

#include "platform/core/Math.h"

namespace engine {
class Camera;
class GameObject;
struct Image;
}  // namespace engine
class CarDataBase;
class Garage;
class GaragePanel;

namespace content::city {

inline constexpr const char* kGarageCamera = "Garage Camera";
inline constexpr const char* kTurntable = "Turntable";

struct GarageScreen {
    engine::GameObject* root = nullptr;
    engine::GameObject* stage = nullptr;  // the showroom; off while closed unless `ownCamera`
    GaragePanel* panel = nullptr;
    Garage* paintShop = nullptr;  // the paint buttons' changer
    CarDataBase* database = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* openButton = nullptr;  // the HUD's way in; hidden while the garage is open
};

// Builds the garage at `anchor`, facing `yaw`; `ownCamera` as for the wardrobe. Starts closed.
GarageScreen PlaceGarage(const engine::Vector3& anchor, float yaw, bool ownCamera);

// The model the garage shows for a car id.
std::string ShowcaseModel(int id);
// A side view of a car (the drone and the UFO from above); null, logged, for an id without one.
const engine::Image* CarIcon(int id);

// The exclusive editions the older spawner makes ("Exlusive (1)" ... "NewCar").
void RegisterGarageTemplates();

}  // namespace content::city
