/*
 * Builds the lookup from item type to record and serves it through static calls that go to the one
 * current registry. Initialise must run first: until then, lookups log an error and return null,
 * the item list is empty and no indicator appears. Spawning an indicator uses both halves, the
 * record for its icon and the pool for its object.
 */
#include "hospital/core/items/ItemController.h"

#include <string>

#include "hospital/core/items/ItemIndicatorBehaviour.h"
#include "hospital/core/pools/Pool.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void ItemController::Initialise() {
    itemController = this;

    // Pools are attached before the records are copied below, so the database and the registered
    // copies share the same ones.
    for (Item& item : itemsDatabase.Items()) {
        item.pool = std::make_shared<Tarvel::Pool>(PoolSettings(item.model, 0, true));
    }

    // The records are copied once and never resized again, so the links stay valid.
    registeredItems = itemsDatabase.Items();
    itemsTypeLink.clear();
    for (const Item& item : registeredItems) {
        // The first record of a type wins. A duplicate gets no link but still appears in GetItems.
        if (itemsTypeLink.contains(item.itemType)) {
            engine::Log::Error("[Item System]: Item " + std::string(EnumName(item.itemType)) +
                               " already exists in database!");
            continue;
        }
        itemsTypeLink.emplace(item.itemType, &item);
    }

    indicatorPool = std::make_unique<Tarvel::Pool>(PoolSettings(indicatorObject, 0, true));
}

void ItemController::OnDestroy() {
    // Only the current registry clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (itemController == this) {
        itemController = nullptr;
    }
}

const Item* ItemController::GetItem(Item::Type itemType) {
    if (itemController) {
        if (auto it = itemController->itemsTypeLink.find(itemType);
            it != itemController->itemsTypeLink.end()) {
            return it->second;
        }
    }
    engine::Log::Error("[Item System]: Item " + std::string(EnumName(itemType)) +
                       " can't be found in the database!");
    return nullptr;
}

const std::vector<Item>& ItemController::GetItems() {
    static const std::vector<Item> none;
    return itemController ? itemController->registeredItems : none;
}

ItemIndicatorBehaviour* ItemController::SpawnIndicator(const engine::Vector3& position, Item::Type itemType) {
    const Item* item = GetItem(itemType);
    // A record can only come from a live registry, so itemController is not null past this check.
    if (!item || !itemController->indicatorPool) {
        return nullptr;
    }
    engine::GameObject* object = itemController->indicatorPool->GetPooledObject();
    if (!object) {
        return nullptr;
    }
    auto* indicator = object->GetComponent<ItemIndicatorBehaviour>();
    if (!indicator) {
        engine::Log::Error("[Item System]: The indicator template " + itemController->indicatorObject.name +
                           " has no ItemIndicatorBehaviour!");
        object->SetActive(false);
        return nullptr;
    }
    object->transform()->SetPosition(position);
    // Starts from nothing and grows to full size in 0.3 seconds, while Initialise fades the bubble
    // in.
    object->transform()->SetLocalScale(engine::Vector3(0.0f));
    engine::Tween::DoScale(object->transform(), 1.0f, 0.3f).SetEasing(engine::Ease::Type::CubicOut);
    indicator->Initialise(*item);
    return indicator;
}

}  // namespace Tarvel
