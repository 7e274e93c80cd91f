#pragma once
// "Driving Lab": the Vehicle Lab's town with the city's driving in it, until the city scenes take
// it: the player's car from the garage's choice at the car park, the damage bar, a police car in
// the traffic, lamp posts, bins and signs along the roads, coins and a route point on them, a
// meadow of sheep to the west, a beach with people to the south, onlookers at the corners.
namespace content::driving {

inline constexpr const char* kDrivingLabScene = "Driving Lab";
// Waypoints round the block north-east of the centre, clockwise from the north road ("Lap 1" ...),
// and west then south past the parked police car ("West 1" ... "West 4").
inline constexpr int kLapMarks = 9;
// The lab's population: the city's highest device tier.
inline constexpr int kLabVehicles = 4;
inline constexpr int kLabPedestrians = 5;

void RegisterDrivingLab();

}  // namespace content::driving
