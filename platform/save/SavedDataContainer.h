#pragma once
// One entry of the save store: a save object's name hash, its JSON text and, while the game
// runs, the live object that the text was read from (never stored).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/save/ISaveObject.h"

namespace engine {

class SavedDataContainer {
public:
    std::int32_t hash = 0;
    std::optional<std::string> json;  // null in the file stays null
    bool Restored = false;
    std::unique_ptr<ISaveObject> saveObject;
};

}  // namespace engine
