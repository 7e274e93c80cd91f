#pragma once
// The wardrobe's catalogue: for each of the four slots (head, torso, pants, shoes) the templates
// of the items that can be worn there. One per scene that dresses somebody, reachable through
// `instance`; its lists come from the clothes settings asset.
#include <string>
#include <vector>

#include "city/core/Singleton.h"
#include "platform/scene/Template.h"

class ClothesDataBase : public Singleton<ClothesDataBase> {
public:
    static constexpr int kSlots = 4;

    struct Clothes {
        std::vector<engine::Template> clothesPref;  // the slot's items, in button order
    };
    std::vector<Clothes> clothes = std::vector<Clothes>(kSlots);

    // Item `clothesPref` of slot `clothesN`; empty, with a log line, when there is no such item.
    engine::Template GetClothes(int clothesN, int clothesPref) const;
    // How many items a slot holds; 0 for a slot that does not exist.
    int Count(int clothesN) const;

    // The saved choice of a slot, "Clothes0" ... "Clothes3": 0 nothing worn, n + 1 item n.
    static std::string SlotKey(int slot);
    static bool ValidSlot(int slot) { return slot >= 0 && slot < kSlots; }
};
