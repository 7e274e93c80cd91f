/*
 * Pairs an item's model with the holder it sits on, and in Reset lets both go while the rest of
 * the record stays as it was.
 */
#include "hospital/core/carrier/ItemStorageCase.h"

#include "platform/scene/GameObject.h"

namespace Tarvel {
namespace {
void Release(engine::GameObject* object) {
    // Null is accepted, so when one object is gone the other is still released.
    if (!object) {
        return;
    }
    object->transform()->SetParent(nullptr);
    object->SetActive(false);
}
}  // namespace

ItemStorageCase::ItemStorageCase(engine::GameObject* itemObject, Item::Type itemType, const Item* item,
                                 engine::GameObject* storageObject, int index)
    : index(index),
      itemObject(itemObject),
      itemType(itemType),
      item(item),
      isPicked(true),
      storageObject(storageObject) {}

void ItemStorageCase::Reset() {
    Release(storageObject.Get());
    Release(itemObject.Get());
}

}  // namespace Tarvel
