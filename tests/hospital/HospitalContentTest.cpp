// The hospital's shipped scenes: the build order that enters the hospital from the city street, and a
// first level whose zones form a buyable chain through rooms the player can walk between.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/hud/CameraController.h"
#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/opening/EnvironmentZoneOpenAnimation.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveNames.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;

class HospitalContentTest : public hospitaltest::ShippedContentFixture {};

TEST_F(HospitalContentTest, TheHospitalFollowsTheCityAndNamesItsLevelScene) {
    const int city = engine::SceneRegistry::IndexOf(content::kCityScene);
    ASSERT_GE(city, 0);
    EXPECT_EQ(engine::SceneRegistry::NameOf(city + 1), content::kHospitalScene);
    const auto& levels = content::HospitalSettings::Shared().levelsDatabase.Levels();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0].levelName, content::kHospitalLevelScene);
    EXPECT_TRUE(engine::SceneRegistry::Exists(levels[0].levelName));
}

TEST_F(HospitalContentTest, TheFirstLevelIsAChainOfWalkableZones) {
    engine::SceneManager::LoadScene(content::kHospitalScene);
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) {
        world->Frame(0.02f);
    }
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    const auto& zones = level->Zones();
    ASSERT_GE(zones.size(), 5u);

    int permanent = 0;
    std::map<Zone*, std::set<Zone*>> offeredBy;
    for (const auto& zone : zones) {
        permanent += zone->IsPermanentOpened();
        for (const ZonePurchaseCase& c : zone->zonePurchaseCases) {
            offeredBy[c.LinkedZone()].insert(zone.Get());
        }
    }
    EXPECT_EQ(permanent, 1);
    EXPECT_TRUE(
        std::any_of(offeredBy.begin(), offeredBy.end(), [](const auto& e) { return e.second.size() >= 2; }));
    // Every zone but the open one is offered by some zone, so the chain reaches them all. Closed
    // rooms are fenced off: nobody walks in before they are bought.
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone->gameObject()->Name());
        if (!zone->IsPermanentOpened()) {
            EXPECT_FALSE(offeredBy[zone.Get()].empty());
            EXPECT_GT(zone->PriceAmount(), 0);
            EXPECT_LT(engine::NavMesh::PathLength(level->GetSpawnPoint(), zone->transform()->Position()), 0.0f);
            const auto* look = zone->gameObject()->GetComponent<EnvironmentZoneOpenAnimation>();
            ASSERT_NE(look, nullptr);
            EXPECT_TRUE(look->disabledEnvironmentObject->ActiveSelf());
            EXPECT_FALSE(look->activeEnvironmentObject->ActiveSelf());
        }
    }
    // The open zone offers its first purchase at once, for a small price.
    int cheapest = 1 << 30;
    for (PurchaseAreaBehaviour* area :
         {zones[1]->ZonePurchaseBehaviour(), zones[2]->ZonePurchaseBehaviour()}) {
        ASSERT_NE(area, nullptr);
        cheapest = std::min(cheapest, area->TargetPurchaseObject()->PriceAmount());
    }
    EXPECT_LE(cheapest, 100);

    // Once bought and opened, each room can be walked to from the spawn point, through its doors.
    for (const auto& zone : zones) {
        if (!zone->IsOpened()) zone->OnPurchaseCompleted();
    }
    for (int i = 0; i < 400; ++i) world->Frame(0.02f);
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone->gameObject()->Name());
        EXPECT_GE(engine::NavMesh::PathLength(level->GetSpawnPoint(), zone->transform()->Position()), 0.0f);
        if (const auto* look = zone->gameObject()->GetComponent<EnvironmentZoneOpenAnimation>()) {
            EXPECT_FALSE(look->disabledEnvironmentObject->ActiveSelf());
            EXPECT_TRUE(look->activeEnvironmentObject->ActiveSelf());
        }
    }
}

// `sorvik save dump` names containers only by what the game registers: every save object the running
// hospital opens must be among them, or a dump of a player's file shows an unnamed record.
TEST_F(HospitalContentTest, EverySaveObjectTheHospitalOpensHasARegisteredName) {
    engine::SceneManager::LoadScene(content::kHospitalScene);
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) {
        world->Frame(0.02f);
    }
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    const auto& containers = engine::SaveController::Store().saveObjectsList;
    EXPECT_GE(containers.size(), 3u);  // the level, the money and the upgrades at least
    std::set<std::string> named;
    for (const auto& c : containers) {
        ASSERT_NE(c, nullptr);
        const std::string_view name = engine::SaveNames::Find(c->hash);
        EXPECT_FALSE(name.empty()) << "container " << c->hash;
        named.emplace(name);
    }
    for (const char* name : {"level", "currency:0", "upgrades:221896407", "upgrades:87539710"}) {
        EXPECT_TRUE(named.contains(name)) << name;
    }
}

// The shipped hospital entered, left for the street and entered again in one run: leaving releases
// every static service and subscription, and the second visit is wired to its own player, page and
// camera exactly as the first was, with what the first visit bought restored.
TEST_F(HospitalContentTest, ASecondVisitInOneRunIsWiredLikeTheFirst) {
    auto subscribers = [] {
        return std::vector<std::size_t>{
            Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Count(),
            Upgrades::UpgradesEventsHandler::Events().OnStagesChanged.Count(),
            FloatingJoystick::OnJoystickTouched().Count(),
            CurrenciesController::OnCurrencyAmountChanged().Count(),
            CurrenciesController::OnRedrawRequired().Count(),
            Zone::OnZoneOpened().Count(),
            DispenserBuilding::OnCarrierFull().Count(),
            AnimalBehaviour::OnCarrierFull().Count(),
            MoneyStackBehaviour::OnNoteArrived().Count(),
            MoneyStackBehaviour::OnMoneyPicked().Count(),
            PurchaseAreaAdTrigger::OnAdButtonRequested().Count(),
            LevelSystem::LevelController::OnLevelLoaded().Count(),
            UIGame::OnDropButtonPressed().Count(),
        };
    };
    auto enter = [this] { EnterHospital(); };
    // The player is tied to this visit's page, joystick and camera.
    auto expectWired = [](PlayerBehavior* player) {
        ASSERT_NE(player, nullptr);
        UIGame* page = UIController::GetPage<UIGame>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(player->Joystick(), page->Joystick());
        EXPECT_EQ(CameraController::MainTarget(), player->CameraTarget());
        ASSERT_NE(PlayerBehavior::StorageHolderPool(), nullptr);
        ASSERT_NE(player->AddItem(Item::Type::Soap), nullptr);
        EXPECT_TRUE(page->dropButtonObject->ActiveSelf());
        page->DropButton();
        EXPECT_EQ(player->CarryingItemsAmount(), 0);
    };
    const std::vector<std::size_t> outside = subscribers();

    enter();
    PlayerBehavior* first = PlayerBehavior::GetBehavior();
    expectWired(first);
    // A handle, not the address: the allocator may hand the freed player's memory to the next one.
    const engine::Ref<PlayerBehavior> firstRef(first);
    const std::vector<std::size_t> inside = subscribers();
    Zone* ward = LevelSystem::LevelController::CurrentLevel()->Zones()[1].Get();
    PurchaseAreaBehaviour* area = ward->ZonePurchaseBehaviour();
    ASSERT_NE(area, nullptr);
    CurrenciesController::Add(Currency::Type::Money, ward->PriceAmount());
    PlayerBehavior::SetPosition(area->transform()->Position());
    for (int i = 0; i < 150 && !ward->IsOpened(); ++i) world->Frame(0.02f);
    ASSERT_TRUE(ward->IsOpened());
    const int money = CurrenciesController::Get(Currency::Type::Money);

    engine::SceneManager::LoadScene(content::kCityScene);
    for (int i = 0; i < 5; ++i) world->Frame(0.02f);
    EXPECT_EQ(LevelSystem::LevelController::Instance(), nullptr);
    EXPECT_EQ(LevelSystem::LevelController::CurrentLevel(), nullptr);
    EXPECT_EQ(PlayerBehavior::GetBehavior(), nullptr);
    EXPECT_EQ(PlayerBehavior::StorageHolderPool(), nullptr);
    EXPECT_EQ(CameraController::Instance(), nullptr);
    EXPECT_EQ(CameraController::MainTarget(), nullptr);
    EXPECT_EQ(FloatingTextController::Instance(), nullptr);
    EXPECT_EQ(Upgrades::UpgradesController::Instance(), nullptr);
    EXPECT_EQ(CurrenciesController::Instance(), nullptr);
    EXPECT_EQ(UIController::GetPage<UIGame>(), nullptr);
    EXPECT_EQ(subscribers(), outside);
    EXPECT_FALSE(firstRef);  // the first visit's player is gone

    enter();
    PlayerBehavior* second = PlayerBehavior::GetBehavior();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstRef);
    expectWired(second);
    EXPECT_EQ(subscribers(), inside);
    ward = LevelSystem::LevelController::CurrentLevel()->Zones()[1].Get();
    EXPECT_TRUE(ward->IsOpened());
    EXPECT_EQ(ward->ZonePurchaseBehaviour(), nullptr);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money);
}


// A cat thrown from the arms lands where the player can walk to: through a wall or outside the
// building it would wait for ever, out of everyone's reach.
TEST_F(HospitalContentTest, ADroppedCatLandsOnFloorThePlayerReaches) {
    engine::SceneManager::LoadScene(content::kHospitalScene);
    for (int i = 0; i < 300 && !(engine::NavMeshController::IsNavMeshCalculated() && PlayerBehavior::GetBehavior());
         ++i) {
        world->Frame(0.02f);
    }
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 at{-4.5f, 0.0f, 0.5f};  // the reception, by the west wall
    PlayerBehavior::SetPosition(at);
    for (int i = 0; i < 5; ++i) world->Frame(0.02f);
    const engine::Vector3 from = player->transform()->Position();
    const struct {
        const char* where;
        engine::Vector3 wanted;
    } throws[] = {
        {"open floor", {-2.5f, 0.0f, -1.0f}},
        {"beyond the wall, in the closed ward", {-8.5f, 0.0f, 0.5f}},
        {"outside the building", {-4.5f, 0.0f, -7.5f}},
        {"inside the counter", {0.0f, 0.0f, 2.0f}},
    };
    // On the walkable mesh itself (not merely near it) and joined to the player's spot.
    auto onReachableFloor = [&](const engine::Vector3& p) {
        return OnWalkableFloor(p, 0.05f) && engine::NavMesh::PathLength(from, p) >= 0.0f;
    };
    for (const auto& t : throws) {
        SCOPED_TRACE(t.where);
        const engine::Vector3 spot = player->DropSpot(t.wanted);
        EXPECT_TRUE(onReachableFloor(spot)) << spot.x << ", " << spot.z;
        if (onReachableFloor(t.wanted)) {
            EXPECT_LT(std::hypot(spot.x - t.wanted.x, spot.z - t.wanted.z), 0.3f) << "a reachable spot is kept";
        }
    }
}

}  // namespace
