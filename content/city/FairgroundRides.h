#pragma once
// The sixteen fairground rides as templates: each a model of primitive shapes whose moving parts
// are named as its ride component expects, with the component on the root. The wheel and the
// drop tower can be boarded: their components start disabled (the ride seat switches them on),
// and they carry a "Seat" in a gondola, an "Exit" point and a "Boarding" trigger box.
#include <array>
#include <string_view>

namespace content::city {

struct RideInfo {
    std::string_view templateName;
    std::string_view component;  // the ride component on the template's root
    bool ridable;
};

inline constexpr std::array<RideInfo, 16> kRides = {{
    {"Riesenrad", "RideRiesenrad", true},
    {"Freefall", "RideFreefall", true},
    {"Booster", "RideBooster", false},
    {"Wilde Maus", "RideWildeMaus", false},
    {"Autoscooter", "RideAutoscooter", false},
    {"Breakdancer", "RideBreakdancer", false},
    {"Condor", "RideCondor", false},
    {"Dampfkarussell", "RideDampfkarussell", false},
    {"Flyaway", "RideFlyaway", false},
    {"Flying Circus", "RideFlyingCircus", false},
    {"Frisbee", "RideFrisbee", false},
    {"Octopus", "RideOctopus", false},
    {"Schiffschaukel", "RideSchiffschaukel", false},
    {"Takeoff", "RideTakeoff", false},
    {"Topscan", "RideTopscan", false},
    {"Topspin", "RideTopspin", false},
}};

// Registers the sixteen ride templates (once; later calls do nothing).
void RegisterFairgroundRides();

}  // namespace content::city
