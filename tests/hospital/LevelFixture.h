/*
 * Registers templates and scene builders by name, then lets the engine run them, so a test drives
 * the real start sequence rather than a hand-built level. SetUp only records the recipes; objects
 * appear once StartHospital loads the main scene and steps frames until a level reports. The edit
 * hooks run at the end of each builder, so a test sets them before loading. After that, tests move
 * the player and advance time in fixed frames, and EndRun swaps the world while keeping the stored
 * save for another start.
 */
#pragma once
// A small hospital for the level tests: a main scene with the game and level controllers and a
// wallet, and a level scene of four zones (0 permanently open, leading to 1 and 2; both lead to 3),
// a floor the navigation mesh is built from, a spawn point and a paying player.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/records/IGameControllerModule.h"
#include "hospital/core/zones/IZoneContent.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/GameController.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "hospital/start/LevelSave.h"
#include "platform/nav/NavMeshController.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "tests/hospital/SaveStoreFixture.h"

namespace level_test {

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

// Counts how often its zone started it (stands for a table area, secretary or money stack).
class ContentProbe : public engine::Component, public IZoneContent {
public:
    int started = 0;
    void Initialise(Zone*) override { ++started; }
};

// Sits on the "Nurse" template and records which zone hired the nurse and how often a speed change
// reached it.
class NurseProbe : public engine::Component, public IZoneNurse {
public:
    Zone* zone = nullptr;
    int recalculated = 0;
    void Initialise(Zone* z) override { zone = z; }
    void RecalculateSpeed() override { ++recalculated; }
};

// Owns the names that tie templates, scenes and controllers together; a name changed in SetUp must
// also change in BuildMain, StartHospital and the tests that load scenes themselves.
class LevelFixture : public hospitaltest::SaveStoreFixture {
protected:
    static constexpr float kFrame = 0.02f;
    // BuildLevel links zones by the indices 0 to 3, so a smaller count would index past its
    // vector.
    static constexpr int kZones = 4;
    static inline const Vector3 kSpawn{1.0f, 0.0f, -3.0f};
    // Where zone k's purchase areas stand when offered by zone 0 / zone 1 / zone 2.
    static Vector3 AreaSpot(int from, int to) { return Vector3(6.0f * to, 0.0f, 4.0f * from + 10.0f); }

    void SetUp() override {
        SaveStoreFixture::SetUp();
        engine::SaveController::Shutdown();  // the game controller opens the store itself
        // Time, physics, templates and scenes are reached through static calls, so leftovers of an
        // earlier test are cleared before anything is registered.
        engine::Time::Reset();
        engine::Physics::ResetCollisionMatrix();
        engine::Templates::Clear();
        engine::SceneRegistry::Clear();
        engine::Templates::Register("Purchase Zone", [](GameObject& root) {
            auto* box = root.AddComponent<engine::BoxCollider>();
            // A footprint of 2 by 2 keeps neighbouring pads apart: the closest spots, zone 3
            // offered by zones 1 and 2, stand at z 14 and 18.
            box->size = Vector3(2.0f, 1.0f, 2.0f);
            box->isTrigger = true;
            root.AddComponent<PurchaseAreaBehaviour>();
        });
        engine::Templates::Register("Ad Trigger", [](GameObject& root) {
            auto* box = root.AddComponent<engine::BoxCollider>();
            box->size = Vector3(2.0f, 1.0f, 2.0f);
            box->isTrigger = true;
            root.AddComponent<PurchaseAreaAdTrigger>();
        });
        engine::Templates::Register("Nurse", [](GameObject& root) { root.AddComponent<NurseProbe>(); });
        engine::Templates::Register("Player", [](GameObject& root) {
            root.SetTag("Player");
            root.AddComponent<engine::SphereCollider>()->radius = 0.4f;
            auto* body = root.AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, the player stays exactly where WalkPlayer puts it.
            body->isKinematic = true;
            body->useGravity = false;
            auto* paying = root.AddComponent<MoneyTransferBehaviour>();
            auto* coins = GameObject::Create("Coins", root.transform())->AddComponent<engine::ParticleSystem>();
            // The coins stay still until a payment plays them, so tests can read isEmitting as a
            // sign of money flowing.
            coins->playOnAwake = false;
            paying->moneyParticle = coins;
        });
        // The builders capture this fixture, which is why TearDown clears the registry before the
        // fixture goes away.
        engine::SceneRegistry::Register("Hospital Test", [this](engine::Scene&) { BuildMain(); });
        engine::SceneRegistry::Register("Hospital Test Level", [this](engine::Scene&) { BuildLevel(); });
        engine::SceneRegistry::SetBuildOrder({"Hospital Test", "Hospital Test Level"});
        levelLoaded = 0;
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed while the templates and scenes they
        // came from are still registered.
        world.reset();
        engine::SceneRegistry::Clear();
        engine::Templates::Clear();
        SaveStoreFixture::TearDown();
    }

    void BuildMain() {
        GameObject* root = GameObject::Create("Game");
        auto* wallet = root->AddComponent<CurrenciesController>();
        Currency money;
        money.currencyType = Currency::Type::Money;
        wallet->currenciesDatabase.currencies = {money};
        auto* levels = root->AddComponent<LevelSystem::LevelController>();
        // The name must match the scene registered in SetUp, and id 0 is the CurrentLevelID that
        // the tests' stored level records carry.
        levels->levelsDatabase.levels = {{0, "Hospital Test Level"}};
        levels->purchaseZoneObject = "Purchase Zone";
        levels->purchaseAreaAdTriggerObject = "Ad Trigger";
        levels->playerTemplateObject = "Player";
        levels->nurseTemplateObject = "Nurse";
        auto* game = root->AddComponent<GameController>();
        game->currenciesController = wallet;
        game->levelController = levels;
        // Runs after the wiring, so a test can add modules to the finished controller or replace
        // its fields.
        if (editMain) editMain(*game);
    }

    void BuildLevel() {
        GameObject* root = GameObject::Create("Level");
        auto* level = root->AddComponent<LevelSystem::Level>();
        root->AddComponent<engine::NavMeshSurface>();
        GameObject* floor = GameObject::Create("Floor", root->transform());
        // The box is 1 high and centred at -0.5, so its top lies at y 0, level with the spawn
        // point and the pads. It spans -12 to 28 in x and z, which covers every pad and the corner
        // at -8, -8 where tests park the player.
        floor->transform()->SetPosition(Vector3(8.0f, -0.5f, 8.0f));
        floor->AddComponent<engine::BoxCollider>()->size = Vector3(40.0f, 1.0f, 40.0f);
        GameObject* spawn = GameObject::Create("Spawn", root->transform());
        spawn->transform()->SetPosition(kSpawn);
        level->spawnPoint = spawn->transform();
        std::vector<Zone*> zones;
        for (int k = 0; k < kZones; ++k) {
            GameObject* z = GameObject::Create("Zone " + std::to_string(k), root->transform());
            Zone* zone = z->AddComponent<Zone>();
            zone->price = 100;
            // The probe takes the money stack's place, so a zone starting its content shows up as
            // a count.
            zone->moneyStackBehaviour = z->AddComponent<ContentProbe>();
            zone->nurseIdlePoint = z->transform();
            // Nurses are hired in list order: with two opened the next is "C", and with three
            // there is none left.
            zone->nurseZoneSettings.nurseSettings = {{50, "A", ""}, {80, "B", ""}, {120, "C", ""}};
            zones.push_back(zone);
        }
        zones[0]->isPermanentOpened = true;
        // The spot is a child of the offering zone but is placed in world coordinates, so AreaSpot
        // gives the same point to the test that walks there.
        auto link = [&](int from, int to) {
            GameObject* spot = GameObject::Create("Spot", zones[from]->transform());
            spot->transform()->SetPosition(AreaSpot(from, to));
            zones[from]->zonePurchaseCases.push_back({spot->transform(), zones[to]});
        };
        link(0, 1);
        link(0, 2);
        link(1, 3);
        link(2, 3);
        // Comes after all zones and links exist and before the hook, because editLevel may look
        // zones up through the level.
        level->PickZones();
        if (editLevel) editLevel(*level);
    }

    // Loads the main scene and runs frames until the level has reported itself and its mesh is built.
    void StartHospital() {
        levelToken = 0;
        engine::SceneManager::LoadScene("Hospital Test");
        // The cap of 200 frames, 4 seconds of game time, ends the wait if no level reports.
        for (int i = 0; i < 200; ++i) {
            world->Frame(kFrame);
            // The controller exists only once the main scene is built, so subscribing is tried
            // after each frame; a zero token means it has not happened yet.
            if (levelToken == 0 && LevelSystem::LevelController::Instance()) {
                levelToken = LevelSystem::LevelController::OnLevelLoaded().Add([this](LevelSystem::Level* l) {
                    ++levelLoaded;
                    // Sampled inside the callback, since a mesh finished later would hide a report
                    // that came too early.
                    meshReadyWhenLoaded = engine::NavMeshController::IsNavMeshCalculated();
                    loadedLevel = l;
                });
            }
            if (levelLoaded > 0) break;
        }
        Frames(2);
    }
    // Writes the store, ends the run, and opens a fresh world as the next start of the game would.
    void EndRun() {
        engine::SaveController::Save();
        // The file must be complete before the store closes, as the next start or StoredText reads
        // it back.
        engine::SaveController::WaitForWrites();
        world.reset();
        engine::SaveController::Shutdown();
        world = std::make_unique<engine::World>();
        // Otherwise the loop in the next StartHospital would stop on the old run's count.
        levelLoaded = 0;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kFrame);
    }
    // Adding a half rounds to the nearest frame: 0.56 s gives 28 frames even if the division lands
    // just under 28.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    static LevelSystem::Level* TheLevel() { return LevelSystem::LevelController::CurrentLevel(); }
    // Needs a loaded level and k from 0 to 3; neither is checked here.
    static Zone* ZoneAt(int k) { return TheLevel()->Zones()[static_cast<std::size_t>(k)].Get(); }
    static GameObject* Player() { return LevelSystem::LevelController::PlayerObject(); }
    // Jumps straight to the point, touching no pad on the way, then runs one frame so that the
    // triggers notice.
    void WalkPlayer(const Vector3& to) {
        Player()->transform()->SetPosition(to);
        Frames(1);
    }
    // Purchase areas in use (active copies of the pool).
    static int ActiveAreas() {
        int n = 0;
        for (const auto& copy : LevelSystem::LevelController::PurchaseZonePool()->PooledObjects()) {
            // Empty pool entries are skipped, and each active copy adds 1.
            n += copy && copy->ActiveSelf();
        }
        return n;
    }

    // Both hooks survive EndRun, so a restart within one test builds the same edited scenes.
    std::function<void(GameController&)> editMain;
    std::function<void(LevelSystem::Level&)> editLevel;
    int levelLoaded = 0;
    bool meshReadyWhenLoaded = false;
    LevelSystem::Level* loadedLevel = nullptr;
    engine::Event<LevelSystem::Level*>::Token levelToken = 0;
};

}  // namespace level_test
