#pragma once
// "Fairground": the fairground on its own meadow, seen by an orbiting camera that can also shoot
// the prize crates. Debug steps: "rides on|off", "view NAME [DISTANCE [YAW [PITCH [HEIGHT]]]]",
// "freecam on|off", "cat next|back"; `state` lists the rides and the utilities' state.
namespace content::city {

void RegisterFairgroundScene();

}  // namespace content::city
