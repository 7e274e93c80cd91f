#pragma once
// Registers the shooter's templates and scenes: the level menu, the levels and the feature test.
#include <string>
#include <vector>

namespace content {

void RegisterShooterContent();
// The shooter's scenes, in their build order.
std::vector<std::string> ShooterBuildOrder();

}  // namespace content
