#pragma once
// Something that carries a stack of remedy items in its arms: the player and the nurses. Dispensers
// hand items to it and sick animals take them from it.
#include "hospital/core/records/Item.h"

namespace engine {
class Transform;
}

namespace Tarvel {

class ItemStorageCase;

class IItemCarrying {
public:
    virtual ~IItemCarrying() = default;
    virtual engine::Transform* Transform() = 0;
    virtual bool HasItem(Item::Type itemType) = 0;
    // Puts one item on the stack; none when the type has no record. Callers check HasFreeSpace first.
    virtual ItemStorageCase* AddItem(Item::Type itemType) = 0;
    virtual void RemoveItem(Item::Type itemType) = 0;
    virtual bool HasFreeSpace() = 0;
};

}  // namespace Tarvel
