#pragma once
// The settings asset listing the hospital's levels.
#include <vector>

#include "hospital/core/records/LevelData.h"

namespace Tarvel::LevelSystem {

class LevelsDatabase {
public:
    std::vector<LevelData> levels;

    const std::vector<LevelData>& Levels() const { return levels; }
    // levels[index] when the index is in range, otherwise a level drawn uniformly at random;
    // null (with a log line) only when the list is empty.
    const LevelData* GetLevelByIndex(int index) const;
};

}  // namespace Tarvel::LevelSystem
