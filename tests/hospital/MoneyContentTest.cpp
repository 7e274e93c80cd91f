// The shipped hospital's money stacks: every zone that has tables has one, the player can walk to
// it once the room is open, and a cured animal's reward paid to the zone piles up on it.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "hospital/core/Level.h"
#include "hospital/core/LevelController.h"
#include "hospital/core/MoneyStackBehaviour.h"
#include "hospital/core/Zone.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "tests/hospital/SaveStoreFixture.h"

namespace {

using namespace Tarvel;

class MoneyContentTest : public hospitaltest::SaveStoreFixture {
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

}  // namespace
