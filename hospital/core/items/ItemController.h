#pragma once
// The item registry of the hospital's main scene: item records by type, each with its pool of
// carried models, and the pool of indicators that show above a table which item a patient needs.
#include <memory>
#include <unordered_map>
#include <vector>

#include "hospital/core/records/Item.h"
#include "hospital/core/records/ItemsDatabase.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class ItemIndicatorBehaviour;

class ItemController : public engine::Component {
public:
    ItemsDatabase itemsDatabase;       // editor data
    engine::Template indicatorObject;  // template of the item indicator (editor)

    // Builds the item pools and the registry; step 3 of the hospital start.
    void Initialise();
    void OnDestroy() override;

    // The record of a type, or null with "[Item System]: Item X can't be found in the database!".
    static const Item* GetItem(Item::Type itemType);
    static const std::vector<Item>& GetItems();
    // Shows an indicator of the item at a position; null when the item has no record.
    static ItemIndicatorBehaviour* SpawnIndicator(const engine::Vector3& position, Item::Type itemType);

    static ItemController* Instance() { return itemController; }
    Pool* IndicatorPool() const { return indicatorPool.get(); }

private:
    static inline ItemController* itemController = nullptr;
    std::vector<Item> registeredItems;
    std::unordered_map<Item::Type, const Item*> itemsTypeLink;
    std::unique_ptr<Pool> indicatorPool;
};

}  // namespace Tarvel
