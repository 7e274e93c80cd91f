#pragma once
// The city's vehicles as templates: the eight cars the player can own ("Car_0" ... "Car_7": a
// hatchback, a saloon, a pickup, a sports car, a van, a taxi, a jeep and a bus), the police car,
// traffic cars, the drone and the UFO, each on the vehicle kit's running gear where it drives.
//
// Paint contract: a car's body is the object "Body" (tagged "Car1" on the player's cars), one
// renderer whose material slots are 0 trim, 1 paint, 2 glass, 3 headlights, 4 tail lights, 5 signs.
// Slot 1 starts as a material named "RealisticCar01_Body" in the car's own colour, so traffic paint
// that replaces "RealisticCar01_Body" and the garage's paints (slot 1) both find it. The five paint
// resources are the shared materials Paint() gives by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"

namespace engine {
class GameObject;
}

namespace content::vehicles {

inline constexpr int kCarCount = 8;
inline constexpr const char* kBodyPaint = "RealisticCar01_Body";
inline constexpr const char* kPoliceCar = "Police Car";
inline constexpr const char* kDrone = "Drone";
inline constexpr const char* kUfo = "UFO";
// The police car's flashing lamps, shown while it chases.
inline constexpr const char* kLightBar = "migalkeq";

// "Car_0" ... "Car_7".
std::string CarTemplate(int id);
// One of the eight models (0 ... 7) on `root`, in a paint of its own: for editions of the cars.
void BuildCarModel(engine::GameObject& root, int model, bool playersCar, unsigned paint);
// The models of the player's cars, in id order, for labels and line-ups.
const std::vector<std::string>& CarModelNames();
// Traffic: every ordinary model but the bus, then the police car.
const std::vector<std::string>& TrafficTemplates();

// "RealisticCar01_Body", "RealisticCar01_Body_Black", "RealisticCar01_Body_Paint01",
// "RealisticCar01_Body_Paint02", "RealisticCar01_Body_Red".
const std::vector<std::string>& PaintNames();
// The shared paint of that name; null, with a log line, for a name that is not a paint.
engine::MaterialPtr Paint(std::string_view name);

void RegisterVehicleModels();

}  // namespace content::vehicles
