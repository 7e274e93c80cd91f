/*
 * Builds a complete small scene around one player for each test and takes it down again. SetUp
 * starts with the save folder and templates, then the services for money, items, upgrades and
 * pop-ups, then the game page, and the player last, because the player is initialised against what
 * is already there. Tests drive it with Hold, LetGo and Seconds, which feed touches and frames
 * through the base fixture, and read results with Carried and ActiveCopies. The template registry
 * and the save service outlive a single test, so TearDown resets both.
 */
#pragma once
// The hospital player on an 800 x 600 screen: the game page with its joystick (radius 100, see
// HudFixture) and drop button, an item registry of soap (0.35 high), injections (0.3) and pills
// (0.25), movement and strength upgrades of two stages, the "MAX" pop-up, and the player itself
// with a rigged test model, initialised as the level does it.
#include <filesystem>
#include <memory>
#include <string>

#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/player/PlayerGraphics.h"
#include "hospital/actors/texts/FloatingTextBehaviour.h"
#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/MovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "platform/anim/AnimatorController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/save/SaveController.h"
#include "platform/scene/Template.h"
#include "tests/hospital/HudFixture.h"

namespace playertest {

using namespace hudtest;
using Tarvel::PlayerBehavior;

class PlayerFixture : public HudFixture {
protected:
    // SetUp passes these same constants to the item records, so a test can work out stack offsets
    // from them: a soap with an injection on top takes 0.35 + 0.3 = 0.65.
    static constexpr float kSoap = 0.35f, kInjection = 0.3f, kPill = 0.25f;

    void SetUp() override {
        HudFixture::SetUp();
        // The folder carries the test's name, so tests of different names do not read each other's
        // saves. It is also emptied before use, since a run that was cut short never reached
        // TearDown.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("player-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        SaveSettings settings;
        settings.folder = dir.string();
        SaveController::Configure(settings);
        SaveController::Initialise(0.0f, false, true);

        Templates::Clear();
        // The item models are bare objects. An item's height comes from the number in its record,
        // not from anything built here.
        for (const char* model : {"Soap Model", "Injection Model", "Pill Model"}) {
            Templates::Register(model, [](GameObject&) {});
        }
        // Two names for the same rig: a test can switch the player's graphics template and still
        // find the same states, bones and storage part.
        Templates::Register("Test Model", [](GameObject& root) { BuildModel(root); });
        Templates::Register("Other Model", [](GameObject& root) { BuildModel(root); });
        Templates::Register("Max Text", [](GameObject& root) { root.AddComponent<FloatingTextBehaviour>(); });

        GameObject* game = GameObject::Create("Game");
        auto* wallet = game->AddComponent<CurrenciesController>();
        wallet->currenciesDatabase.currencies = {Currency{}};
        wallet->Initialise();
        auto* items = game->AddComponent<ItemController>();
        // The database is filled before Initialise, as with the wallet, the upgrades and the
        // pop-ups. Keep that order when adding a service.
        items->itemsDatabase.items = {MakeItem(Item::Type::Soap, "Soap Model", kSoap),
                                      MakeItem(Item::Type::Injection, "Injection Model", kInjection),
                                      MakeItem(Item::Type::Pill, "Pill Model", kPill)};
        items->Initialise();
        auto speed = std::make_shared<Upgrades::MovementSpeedUpgrade>();
        speed->upgradeType = UpgradeType::PlayerMovementSpeed;
        // One entry per stage, the first at index 0. Both numbers of a stage differ from the other
        // stage's, so a test can tell which stage is in force: speed 4 or 6, item capacity 3 or 5.
        speed->upgrades.resize(2);
        speed->upgrades[0].playerMovementSpeed = 4.0f;
        speed->upgrades[0].playerAcceleration = 20.0f;
        speed->upgrades[1].playerMovementSpeed = 6.0f;
        speed->upgrades[1].playerAcceleration = 30.0f;
        auto strength = std::make_shared<Upgrades::CharacterStrengthUpgrade>();
        strength->upgradeType = UpgradeType::PlayerStrength;
        strength->upgrades.resize(2);
        strength->upgrades[0].itemsCapacity = 3;
        strength->upgrades[0].animalsCapacity = 2;
        strength->upgrades[1].itemsCapacity = 5;
        strength->upgrades[1].animalsCapacity = 3;
        upgrades = game->AddComponent<Upgrades::UpgradesController>();
        upgrades->upgradesDatabase.upgrades = {speed, strength};
        upgrades->Initialise();
        auto* texts = game->AddComponent<FloatingTextController>();
        FloatingTextCase max;
        max.floatingTextStyle = FloatingTextStyle::Max;
        max.floatingTextBehaviour = "Max Text";
        texts->floatingTextCases = {max};
        texts->Inititalise();

        GameObject* pageObject = GameObject::Create("UIGame", canvasObject->transform());
        page = pageObject->AddComponent<UIGame>();
        page->joystick = MakeJoystick(pageObject);
        page->dropButtonObject = GameObject::Create("Drop Button", pageObject->transform());
        page->dropButtonObject->SetActive(false);
        // The page has its joystick and drop button by now; the controller is initialised after
        // that and the page shown last.
        controller->Initialise();
        UIController::ShowPage<UIGame>();

        GameObject* body = GameObject::Create("Player");
        body->SetTag("Player");
        // Added before the player is initialised, on the same object, so that it is already in
        // place when Initialise runs.
        body->AddComponent<MoneyTransferBehaviour>();
        player = body->AddComponent<PlayerBehavior>();
        player->playerGraphicsTemplate = "Test Model";
        player->cameraOffset = 2.0f;
        player->cameraOffsetSpeed = 1.5f;
        player->cameraOffsetResetSpeed = 3.0f;
        player->cameraOffsetResetDelay = 0.5f;
        GameObject* dust = GameObject::Create("Dust", body->transform());
        player->stepParticleSystem = dust->AddComponent<ParticleSystem>();
        player->stepParticleSystem->playOnAwake = false;
        player->stepParticleSystem->Stop(true);
        player->moneyPickUpParticleSystem =
            GameObject::Create("Coins", body->transform())->AddComponent<ParticleSystem>();
        player->moneyPickUpParticleSystem->Stop(true);
        player->Initialise();
        Frame();
    }
    // The save service is shut down before its folder is deleted, and the empty settings stop it
    // pointing at that folder. The base fixture goes last because SetUp started it first.
    void TearDown() override {
        SaveController::Shutdown();
        SaveController::Configure({});
        Templates::Clear();
        std::filesystem::remove_all(dir);
        HudFixture::TearDown();
    }

    // Idle and run, and the "Hands" layer; the stack starts at a "Storage" part in front of the chest.
    static void BuildModel(GameObject& root) {
        using C = AnimatorController;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Run", AnimatorControllerParameterType::Bool);
        c->AddParameter("Movement Multiplier", AnimatorControllerParameterType::Float);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 1.0f, true);
        c->AddState(0, "Run", 1.0f, true);
        // Both transitions take no time and hang on the one flag, so Run and Idle swap without a
        // blend to wait for.
        c->AddTransition(0, "Idle", "Run", {C::If("Run")}, 0.0f);
        c->AddTransition(0, "Run", "Idle", {C::IfNot("Run")}, 0.0f);
        // Layers are numbered in the order they are added. This one becomes layer 1, the number
        // the Hold state below relies on.
        c->AddLayer("Hands", 0.0f);
        c->AddState(1, "Hold", 1.0f, true);
        auto* animator = root.AddComponent<Animator>();
        animator->SetController(c);
        GameObject* foot = GameObject::Create("Left Foot", root.transform());
        foot->transform()->SetLocalPosition({-0.1f, 0.1f, 0});
        // The toes hang under the foot, so their offset adds to the foot's: (-0.1, 0.1, 0.2) from
        // the root. Only the left foot is mapped as a bone.
        GameObject::Create("Left Toes", foot->transform())->transform()->SetLocalPosition({0, 0, 0.2f});
        animator->SetBoneTransform(HumanBodyBones::LeftFoot, foot->transform());
        GameObject* storage = GameObject::Create("Storage", root.transform());
        storage->transform()->SetLocalPosition({0, 1.5f, 0.5f});
        auto* graphics = root.AddComponent<PlayerGraphics>();
        graphics->storageTransform = storage->transform();
    }
    static Item MakeItem(Item::Type type, const char* model, float height) {
        Item item;
        item.itemType = type;
        item.model = model;
        item.modelHeight = height;
        return item;
    }

    // A finger on the joystick at (400, 150), then moved by (dx, dy): an input of (dx, dy) / 100.
    void Hold(float dx, float dy) {
        // Hold(50, 0) presses at (400, 150) and moves to (450, 150), half the joystick's radius,
        // an input of (0.5, 0).
        Press({400, 150});
        MoveTo({400 + dx, 150 + dy});
    }
    // Releases at the point of the press, whatever offset Hold moved the finger to.
    void LetGo() { Release({400, 150}); }
    // Rounds to the nearest whole frame. Without the added half, a quotient that comes out just
    // under a whole number would lose a frame in the cast.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    std::vector<Item::Type> Carried() const {
        std::vector<Item::Type> out;
        for (const auto& c : player->CarryingItemsList()) out.push_back(c.itemType);
        return out;
    }
    // Counts by each copy's own flag, so a copy hidden only through its parent still counts.
    // Entries whose copy was destroyed are passed over.
    static int ActiveCopies(const Tarvel::Pool* pool) {
        int n = 0;
        for (const auto& copy : pool->PooledObjects())
            if (copy && copy->ActiveSelf()) ++n;
        return n;
    }

    std::filesystem::path dir;
    // These three point at components owned by their scene objects; SetUp fills them and nothing
    // here deletes them.
    UIGame* page = nullptr;
    Upgrades::UpgradesController* upgrades = nullptr;
    PlayerBehavior* player = nullptr;
};

}  // namespace playertest
