#pragma once
// "Vehicle Lab": a town of four blocks on a road grid where a person can try the vehicle kit:
// traffic and pedestrians kept around the player, a car to get into beside the car park, and
// the car park itself with every vehicle model in a row. The layout's road graph is built from
// one table, so the roads drawn and the roads driven are the same.
namespace content::vehicles {

inline constexpr const char* kVehicleLabScene = "Vehicle Lab";
// The car waiting for the player beside the car park.
inline constexpr const char* kLabCar = "Lab Car";
// The lab's street population.
inline constexpr int kLabVehicles = 10;
inline constexpr int kLabPedestrians = 14;

void RegisterVehicleLab();

}  // namespace content::vehicles
