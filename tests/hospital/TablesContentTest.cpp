// The shipped treatment content: items that read apart, a dispenser of every item wherever
// patients lie, a first bed free and a second one cheap, closed areas behind their barriers, and
// every pad and dispenser reachable on foot.
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "hospital/core/DispenserBuilding.h"
#include "hospital/core/InteractableZoneBehaviour.h"
#include "hospital/core/Level.h"
#include "hospital/core/LevelController.h"
#include "hospital/core/TableBehaviour.h"
#include "hospital/core/TableZoneBehaviour.h"
#include "hospital/core/Zone.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/SpriteBank.h"
#include "tests/hospital/SaveStoreFixture.h"

namespace {

using namespace Tarvel;

class TablesContentTest : public hospitaltest::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        engine::SaveController::Shutdown();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        content::RegisterAll();
    }
    void TearDown() override {
        world.reset();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        SaveStoreFixture::TearDown();
    }
    static std::vector<TableZoneBehaviour*> AreasOf(const Zone& zone) {
        std::vector<TableZoneBehaviour*> out;
        for (const auto& c : zone.tableZones) {
            if (auto* area = dynamic_cast<TableZoneBehaviour*>(c.Get())) out.push_back(area);
        }
        return out;
    }
};

}  // namespace

TEST_F(TablesContentTest, ItemsHaveTheirOwnModelsAndIcons) {
    const auto& items = content::HospitalSettings::Shared().itemsDatabase.Items();
    ASSERT_EQ(items.size(), 3u);
    std::set<std::string> models, icons;
    for (const Item& item : items) {
        SCOPED_TRACE(std::string(EnumName(item.ItemType())));
        EXPECT_TRUE(engine::Templates::Exists(item.Model().name));
        EXPECT_TRUE(engine::ui::SpriteBank::Get(item.Icon()) != nullptr);
        models.insert(item.Model().name);
        icons.insert(item.Icon());
    }
    EXPECT_EQ(models.size(), 3u);
    EXPECT_EQ(icons.size(), 3u);
}

TEST_F(TablesContentTest, TheLevelTreatsPatientsFromTheFirstMinute) {
    engine::SceneManager::LoadScene(content::kHospitalScene);
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) {
        world->Frame(0.02f);
    }
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    // The rooms with beds are bought (their doors open and the mesh is rebuilt), so that every pad
    // and machine can be walked to; their table areas stay as they were.
    for (const auto& zone : level->Zones()) {
        if (!AreasOf(*zone).empty() && !zone->IsOpened() && !zone->IsPermanentOpened()) {
            zone->OnPurchaseCompleted();
        }
    }
    for (int i = 0; i < 200; ++i) {
        world->Frame(0.02f);
        if (i > 100 && !engine::NavMeshController::IsBuilding()) break;
    }
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());
    const engine::Vector3 spawn = level->GetSpawnPoint();
    auto reachable = [&](const engine::Vector3& at) { return engine::NavMesh::PathLength(spawn, at) >= 0.0f; };

    int smallestReward = 1 << 30;
    for (const Animal& animal : content::HospitalSettings::Shared().animalsDatabase.Animals()) {
        smallestReward = std::min(smallestReward, animal.RewardAmount());
    }
    int zonesWithTables = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        const std::vector<TableZoneBehaviour*> areas = AreasOf(*zone);
        if (areas.empty()) continue;
        ++zonesWithTables;
        // Nurses fetch remedies in their own zone: every item has a dispenser there.
        for (Item::Type type : {Item::Type::Soap, Item::Type::Injection, Item::Type::Pill}) {
            DispenserBuilding* dispenser = zone->GetDispenser(type);
            ASSERT_NE(dispenser, nullptr) << EnumName(type);
            EXPECT_TRUE(reachable(dispenser->interactableZoneBehaviour->transform()->Position())) << EnumName(type);
        }
        int openAreas = 0;
        for (TableZoneBehaviour* area : areas) {
            SCOPED_TRACE(area->gameObject()->Name());
            const bool open = area->IsOpened() || area->IsPermanentOpened();
            openAreas += open;
            if (!open) {
                // Closed rooms look closed: the barrier stands and no bed or pen shows.
                EXPECT_TRUE(area->lockObject && area->lockObject->ActiveSelf());
                EXPECT_GT(area->PriceAmount(), 0);
                EXPECT_TRUE(reachable(area->Transform()->Position()));
                for (const auto& table : area->TableBehaviours()) {
                    EXPECT_FALSE(table->gameObject()->ActiveSelf());
                }
            }
            for (const auto& table : area->TableBehaviours()) {
                EXPECT_TRUE(table->IsPermanentOpened() || table->PriceAmount() > 0);
                // Behind a closed barrier the pads are out of reach until the room opens.
                if (open && !table->IsPermanentOpened()) {
                    EXPECT_TRUE(reachable(table->transform()->Position() + table->purchaseZonePosition));
                }
            }
        }
        EXPECT_GE(openAreas, 1);
    }
    EXPECT_GE(zonesWithTables, 2);

    // The open zone has a bed free at once, and a second one a few cured cats pay for.
    Zone* open = level->Zones()[0].Get();
    ASSERT_TRUE(open->IsPermanentOpened());
    EXPECT_GE(open->GetFreeTablesAmount(), 1);
    int firstForSale = 1 << 30;
    for (TableZoneBehaviour* area : AreasOf(*open)) {
        for (const auto& table : area->TableBehaviours()) {
            if (table->PurchaseArea()) firstForSale = std::min(firstForSale, table->PriceAmount());
        }
    }
    EXPECT_LE(firstForSale, 3 * smallestReward);
}
