/*
 * Looks up items by slot and index, with Count as the single bounds check.
 */
#include "city/clothes/ClothesDataBase.h"

#include "platform/core/Log.h"

engine::Template ClothesDataBase::GetClothes(int clothesN, int clothesPref) const {
    // This also catches a bad slot, since Count gives 0 for it: slot 7, item 0 fails because 0 >=
    // 0.
    if (clothesPref < 0 || clothesPref >= Count(clothesN)) {
        engine::Log::Warning("[Clothes]: slot " + std::to_string(clothesN) + " has no item " +
                             std::to_string(clothesPref));
        return {};
    }
    return clothes[static_cast<std::size_t>(clothesN)].clothesPref[static_cast<std::size_t>(clothesPref)];
}

// The size of the list is tested as well, as it need not hold kSlots entries.
int ClothesDataBase::Count(int clothesN) const {
    if (clothesN < 0 || static_cast<std::size_t>(clothesN) >= clothes.size()) return 0;
    return static_cast<int>(clothes[static_cast<std::size_t>(clothesN)].clothesPref.size());
}

std::string ClothesDataBase::SlotKey(int slot) { return "Clothes" + std::to_string(slot); }
