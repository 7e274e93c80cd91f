#pragma once
// The city's street life, as the city part "driving": traffic on the layout's own road graph
// (right-hand, the lanes and widths of its roads), people on its pavements (a walkable mesh over
// the middle of the town), the population controller that the device tier limits, the player's
// car at the layout's car spawn, the police in the traffic and parked, and, with each streamed
// group, the props that fall when a car hits them, the beach's people and coins on the roads.
#include "content/city/CityLayout.h"

namespace engine {
class RoadGraph;
}

namespace content::city {

inline constexpr const char* kCityRoadNetwork = "City Road Network";
inline constexpr const char* kCityWalkways = "City Walkways";
// The walkable mesh covers the pavements and crossings inside this area: the start, the
// hospital, the centre and the east end, where a new player spends the first minutes.
inline constexpr Rect kWalkwaysArea{880, 680, 1620, 1520};

// The layout's roads as the traffic's graph, built.
void FillRoadGraph(const CityLayout& layout, engine::RoadGraph& graph);

// Registers the city part and the group parts.
void RegisterCityDriving();

}  // namespace content::city
