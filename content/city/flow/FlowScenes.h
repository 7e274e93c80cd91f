#pragma once
// The city's scene graph outside the city itself: the hubs, the story intro's placeholder,
// the menu and the interiors, with the destinations the loading screen is configured with.
#include <string>
#include <vector>

namespace content::flow {

// The scenes the loading screen may load by name.
const std::vector<std::string>& LoadingDestinations();
void RegisterFlowScenes();

}  // namespace content::flow
