#pragma once
// The shooting levels "Level 1" ... "Level 5" (rising difficulty: more segments and targets,
// hostages among the enemies, barrels in chains, every kind of action) and "Test All Features"
// (one of everything), each a street run from the start to the finish arch.
#include <string>
#include <vector>

namespace content::shooter {

// The shooter's scenes in their build order: the level menu, the levels, the feature test.
std::vector<std::string> ShooterSceneNames();

void RegisterShooterLevels();

}  // namespace content::shooter
