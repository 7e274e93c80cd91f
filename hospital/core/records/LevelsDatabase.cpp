/*
 * Picks a level by list position, not by its id, and falls back to a random one.
 */
#include "hospital/core/records/LevelsDatabase.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Tarvel::LevelSystem {

const LevelData* LevelsDatabase::GetLevelByIndex(int index) const {
    if (levels.empty()) {
        engine::Log::Error("[Level System]: The levels database holds no level!");
        return nullptr;
    }
    const int count = static_cast<int>(levels.size());
    // With three levels, index 2 gives the last one, while 3 or -1 falls through to the draw.
    if (index >= 0 && index < count) {
        return &levels[static_cast<std::size_t>(index)];
    }
    return &levels[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

}  // namespace Tarvel::LevelSystem
