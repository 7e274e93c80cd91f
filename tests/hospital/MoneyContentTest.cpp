// The shipped hospital's money stacks: every zone that has tables has one, the player can walk to
// it once the room is open, and a cured animal's reward paid to the zone piles up on it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "hospital/core/Level.h"
#include "hospital/core/LevelController.h"
#include "hospital/core/MoneyStackBehaviour.h"
#include "hospital/core/TableBehaviour.h"
#include "hospital/core/TableZoneBehaviour.h"
#include "hospital/core/Zone.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;

class MoneyContentTest : public hospitaltest::ShippedContentFixture {
protected:
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.02f); ++i) world->Frame(0.02f);
    }
};

TEST_F(MoneyContentTest, EveryZoneWithTablesPilesItsRewardsOnAStackThePlayerCanReach) {
    engine::SceneManager::LoadScene(content::kHospitalScene);
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) world->Frame(0.02f);
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    for (const auto& zone : level->Zones()) {
        if (!zone->IsOpened()) zone->OnPurchaseCompleted();
    }
    Seconds(8.0f);
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());

    int stacks = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        auto* stack = dynamic_cast<MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get());
        if (zone->tableZones.empty()) {
            EXPECT_EQ(stack, nullptr);
            continue;
        }
        ASSERT_NE(stack, nullptr);
        ++stacks;
        EXPECT_EQ(stack->Zone(), zone.Get());
        EXPECT_GE(engine::NavMesh::PathLength(level->GetSpawnPoint(), stack->transform()->Position()), 0.0f);

        const int before = stack->CollectedMoney();
        zone->OnMoneyAdded(15);
        Seconds(0.5f);
        EXPECT_EQ(stack->CollectedMoney(), before + 15);
        EXPECT_EQ(stack->ActiveMoneyElementsAmount(), (before + 15) / MoneyStackBehaviour::MONEY_FOR_STACK);
    }
    EXPECT_GE(stacks, 3);
}

// Beds and pens bought later stand in the way of nothing: with every room, area and table of the
// level bought, the player still reaches each stack and the open side of each table.
TEST_F(MoneyContentTest, EverythingBoughtLeavesEveryStackAndTableReachable) {
    engine::SceneManager::LoadScene(content::kHospitalScene);
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) world->Frame(0.02f);
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    // Areas open one after another down their chain, so buy in rounds until nothing is left.
    for (int round = 0; round < 6; ++round) {
        for (const auto& zone : level->Zones()) {
            if (!zone->IsOpened()) zone->OnPurchaseCompleted();
            for (const auto& content : zone->tableZones) {
                auto* area = dynamic_cast<TableZoneBehaviour*>(content.Get());
                if (!area) continue;
                if (!area->IsOpened()) area->OnPurchaseCompleted();
                for (const auto& table : area->TableBehaviours()) {
                    if (table && !table->IsOpened()) table->OnPurchaseCompleted();
                }
            }
        }
        Seconds(3.0f);
    }
    Seconds(8.0f);
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());

    const engine::Vector3 spawn = level->GetSpawnPoint();
    int tables = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        if (auto* stack = dynamic_cast<MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get())) {
            // Some spot of the walkable floor that the player reaches from the spawn must lie
            // within the pile's pick-up volume (widened by the player's body).
            auto* volume = stack->GetComponent<engine::BoxCollider>();
            ASSERT_NE(volume, nullptr);
            constexpr float kPlayerRadius = 0.45f;
            const engine::Vector3 middle = stack->transform()->Position() + volume->center;
            const float halfX = volume->size.x * 0.5f + kPlayerRadius;
            const float halfZ = volume->size.z * 0.5f + kPlayerRadius;
            bool reached = false;
            for (float x = -halfX; x <= halfX && !reached; x += 0.25f) {
                for (float z = -halfZ; z <= halfZ && !reached; z += 0.25f) {
                    engine::NavMeshHit hit;
                    const engine::Vector3 spot{middle.x + x, 0.0f, middle.z + z};
                    if (!engine::NavMesh::SamplePosition(spot, hit, 0.3f)) continue;
                    const engine::Vector3 d = hit.position - middle;
                    reached = std::abs(d.x) <= halfX && std::abs(d.z) <= halfZ &&
                              engine::NavMesh::PathLength(spawn, hit.position) >= 0.0f;
                }
            }
            EXPECT_TRUE(reached) << "the stack";
        }
        for (const auto& content : zone->tableZones) {
            auto* area = dynamic_cast<TableZoneBehaviour*>(content.Get());
            if (!area) continue;
            for (const auto& table : area->TableBehaviours()) {
                if (!table) continue;
                ASSERT_TRUE(table->IsOpened()) << table->gameObject()->Name();
                ++tables;
                // The near end of the table's volume, where the player stands to lay a cat on it.
                const engine::Transform* t = table->transform();
                const engine::Vector3 front = t->Position() + t->Rotation() * engine::Vector3(0, 0, -1.3f);
                EXPECT_GE(engine::NavMesh::PathLength(spawn, front), 0.0f)
                    << area->gameObject()->Name() << " / " << table->gameObject()->Name();
            }
        }
    }
    EXPECT_GE(tables, 10);
}

}  // namespace
