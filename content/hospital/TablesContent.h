#pragma once
// The hospital's treatment content: the carried item models and the item indicator, the purchase
// areas of tables and table areas, the ad button, and in the level the dispensers and the chained
// table areas with their beds and pens.
#include <vector>

namespace Tarvel {
class ItemController;
class Zone;
namespace LevelSystem {
class LevelController;
}
}  // namespace Tarvel

namespace content {

class ZonesDatabase;

// Template names, the contract with items.json and the level controller.
inline constexpr const char* kTablePurchaseAreaTemplate = "Table Purchase Area";
inline constexpr const char* kTableAreaPurchaseAreaTemplate = "Table Area Purchase Area";
inline constexpr const char* kItemIndicatorTemplate = "Item Indicator";

// Registers the item models, the indicator, the sickness looks and the two purchase-area templates.
void RegisterTablesTemplates();
// The main scene's part: the level controller's and item registry's templates and the ad button.
void BuildTablesMain(Tarvel::LevelSystem::LevelController& levels, Tarvel::ItemController& items);
// The level's part, for zones in level order (reception, ward A, ward B, ...): dispensers in the
// zones that treat patients and their chains of table areas, priced by zones.json.
void BuildTables(const std::vector<Tarvel::Zone*>& zones, const ZonesDatabase& prices);

}  // namespace content
