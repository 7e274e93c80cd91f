#pragma once
// One playable hospital level: its number and the name of the scene that holds it.
#include <string>

namespace Tarvel::LevelSystem {

struct LevelData {
    int id = 0;
    std::string levelName;
};

}  // namespace Tarvel::LevelSystem
