#pragma once
// The city's resources loaded by name: the 27 streamed groups, "TreeGroup" and "RockGroup"
// (more trees in the north park and on the slope, rocks along the shore), "NIghtTheme" (moon and
// stars), "Point Light", "MostLights" (the pier's lamps lit) and "AirPlaeLights" (the runway's
// lights lit), the sheep, and the city's materials.
namespace content::city {

void RegisterCityResources();

}  // namespace content::city
