// The shipped hospital's money stacks: every zone that has tables has one, the player can walk to
// it once the room is open, and a cured animal's reward paid to the zone piles up on it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;

constexpr float kPlayerRadius = 0.45f;
constexpr float kMargin = 0.2f;

class MoneyContentTest : public hospitaltest::ShippedContentFixture {
protected:
    // The radius of the trigger the player steps into to treat a cat of this type.
    static float TriggerRadius(Animal::Type type) {
        engine::GameObject* cat = engine::Instantiate(engine::Template(std::string(EnumName(type))));
        if (!cat) return 1e9f;
        auto* trigger = cat->GetComponent<engine::SphereCollider>();
        const float r = trigger ? trigger->radius : 1e9f;
        engine::Destroy(cat);
        return r;
    }
    // Whether a body of the given radius at p overlaps the table's trigger volume (seen from above).
    static bool InVolume(const TableBehaviour& table, const engine::Vector3& p, float radius) {
        for (auto* box : table.gameObject()->GetComponents<engine::BoxCollider>()) {
            if (!box->isTrigger) continue;
            const engine::Vector3 local = table.transform()->InverseTransformPoint(p) - box->center;
            if (std::abs(local.x) <= box->size.x * 0.5f + radius && std::abs(local.z) <= box->size.z * 0.5f + radius)
                return true;
        }
        return false;
    }

    // Some spot of the walkable floor that the player reaches from `from` lies within the pile's
    // pick-up volume, widened by the player's body less a margin for stopping short.
    static bool InReach(const MoneyStackBehaviour& stack, const engine::Vector3& from) {
        auto* volume = stack.GetComponent<engine::BoxCollider>();
        if (!volume) return false;
        const engine::Vector3 middle = stack.transform()->Position() + volume->center;
        const float halfX = volume->size.x * 0.5f + kPlayerRadius - kMargin;
        const float halfZ = volume->size.z * 0.5f + kPlayerRadius - kMargin;
        for (float x = -halfX; x <= halfX; x += 0.1f) {
            for (float z = -halfZ; z <= halfZ; z += 0.1f) {
                const engine::Vector3 spot{middle.x + x, 0.0f, middle.z + z};
                if (OnWalkableFloor(spot) && engine::NavMesh::PathLength(from, spot) >= 0.0f) return true;
            }
        }
        return false;
    }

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
        EXPECT_TRUE(InReach(*stack, level->GetSpawnPoint()));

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
    // No walkable pocket that the spawn cannot reach: a cat let off a table into one would wait
    // there for ever, and its visitor with it.
    int cut = 0;
    std::string where;
    for (float x = -18.0f; x <= 18.0f; x += 0.25f) {
        for (float z = -6.0f; z <= 26.0f; z += 0.25f) {
            if (!OnWalkableFloor({x, 0.0f, z})) continue;
            if (engine::NavMesh::PathLength(spawn, {x, 0.0f, z}) < 0.0f && ++cut <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(z) + ")";
        }
    }
    EXPECT_EQ(cut, 0) << "walkable spots cut off from the spawn, such as" << where;
    int tables = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        // Visitors set their cats down anywhere in the spawner's put-down box, and the cats wait
        // there to be carried: the whole box must be floor the player walks to.
        if (auto* spawner = dynamic_cast<AnimalSpawner*>(zone->animalSpawner.Get())) {
            const engine::Vector3 middle = spawner->transform()->Position() + spawner->spawnZoneCenter;
            const engine::Vector3 half = spawner->spawnZoneSize;
            int off = 0;
            std::string at;
            for (float x = -half.x; x <= half.x + 1e-3f; x += 0.1f) {
                for (float z = -half.z; z <= half.z + 1e-3f; z += 0.1f) {
                    const engine::Vector3 spot{middle.x + x, 0.0f, middle.z + z};
                    if ((!OnWalkableFloor(spot) || engine::NavMesh::PathLength(spawn, spot) < 0.0f) && ++off <= 3)
                        at += " (" + std::to_string(spot.x) + ", " + std::to_string(spot.z) + ")";
                }
            }
            EXPECT_EQ(off, 0) << "put-down spots off the reachable floor, such as" << at;
        }
        if (auto* stack = dynamic_cast<MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get())) {
            EXPECT_TRUE(InReach(*stack, spawn)) << "the stack";
        }
        for (const auto& content : zone->tableZones) {
            auto* area = dynamic_cast<TableZoneBehaviour*>(content.Get());
            if (!area) continue;
            for (const auto& table : area->TableBehaviours()) {
                if (!table) continue;
                ASSERT_TRUE(table->IsOpened()) << table->gameObject()->Name();
                ++tables;
                // The player lays a cat down by stepping into the table's volume and treats it by
                // stepping into the cat's own trigger: some walkable spot reached from the spawn
                // must do both for the smallest cat the table takes, with a margin for the
                // player stopping short.
                float catReach = 1e9f;
                for (Animal::Type type : table->allowedAnimalTypes) catReach = std::min(catReach, TriggerRadius(type));
                ASSERT_LT(catReach, 1e8f) << table->gameObject()->Name();
                const engine::Vector3 cat = table->StorageContainer()->Position();
                bool reached = false;
                for (float x = -3.0f; x <= 3.0f && !reached; x += 0.1f) {
                    for (float z = -3.0f; z <= 3.0f && !reached; z += 0.1f) {
                        const engine::Vector3 spot{cat.x + x, 0.0f, cat.z + z};
                        if (!OnWalkableFloor(spot)) continue;
                        const float toCat = std::hypot(x, z);
                        reached = toCat + kMargin <= catReach + kPlayerRadius &&
                                  InVolume(*table, spot, kPlayerRadius - kMargin) &&
                                  engine::NavMesh::PathLength(spawn, spot) >= 0.0f;
                    }
                }
                EXPECT_TRUE(reached) << area->gameObject()->Name() << " / " << table->gameObject()->Name();
                // Cured, the cat hops off the way it faces and waits there for its visitor.
                const engine::Transform* storage = table->StorageContainer();
                engine::Vector3 hop = storage->Position() + storage->Forward() * AnimalBehaviour::kHopDistance;
                hop.y = 0.0f;  // it drops to the floor on the way
                EXPECT_TRUE(OnWalkableFloor(hop) && engine::NavMesh::PathLength(spawn, hop) >= 0.0f)
                    << area->gameObject()->Name() << " / " << table->gameObject()->Name() << ": a cured cat lands at "
                    << hop.x << ", " << hop.z;
            }
        }
    }
    EXPECT_GE(tables, 10);
}

}  // namespace
