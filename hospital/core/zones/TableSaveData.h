#pragma once
// The stored form of one treatment table: what was paid towards it, whether it is bought and
// whether it was unlocked when saved (the level unlocks every table again when it starts).
#include <cstdint>

namespace Tarvel {

struct TableSaveData {
    std::int32_t placedCurrencyAmount = 0;
    bool isOpened = false;
    bool isUnlocked = false;
};

}  // namespace Tarvel
