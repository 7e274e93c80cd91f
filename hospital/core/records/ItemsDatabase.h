#pragma once
// The settings asset listing every item record, in the order the item registry reads them.
#include <vector>

#include "hospital/core/records/Item.h"

namespace Tarvel {

class ItemsDatabase {
public:
    std::vector<Item> items;

    const std::vector<Item>& Items() const { return items; }
    std::vector<Item>& Items() { return items; }
};

}  // namespace Tarvel
