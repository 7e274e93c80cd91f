#pragma once
// One item in a carrier's stack: its pooled model, its record and the holder it sits on.
#include "hospital/core/records/Item.h"
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class ItemStorageCase {
public:
    int index = 0;  // position in the stack, 0 at the bottom
    engine::Ref<engine::GameObject> itemObject;
    Item::Type itemType = Item::Type::None;
    const Item* item = nullptr;
    bool isPicked = false;
    engine::Ref<engine::GameObject> storageObject;

    ItemStorageCase() = default;
    ItemStorageCase(engine::GameObject* itemObject, Item::Type itemType, const Item* item,
                    engine::GameObject* storageObject, int index);

    // Detaches the holder and the model from their parents and deactivates both: they go back to
    // their pools.
    void Reset();
};

}  // namespace Tarvel
