/*
 * Checks how upgrades are bought, granted, saved, restored and looked up, with a wallet, a save
 * store and scene objects working together. A test builds its upgrade list with MakeUpgrade or
 * FourUpgrades and hands it to Start, which sets up the wallet and then the controller; after that
 * it works through the static calls of UpgradesController. A listener added in SetUp records what
 * the shared event hub announces, so a test can compare level, money, events and the save mark
 * after one action. The mark stays set by earlier changes, so ClearMark has to run before the
 * action whose effect on it is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/MovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/NurseMovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/money/CurrenciesController.h"
#include "tests/hospital/SaveStoreFixture.h"

using namespace Tarvel;
using namespace Tarvel::Upgrades;
using engine::SaveController;

namespace {

constexpr Currency::Type kMoney = Currency::Type::Money;

// Makes one stage for each price, so the position in `prices` is the stage index and the upgrade
// level. Entry 0 belongs to the level an upgrade starts at and is never paid: with {0, 200} the
// first purchase costs 200 and leads to level 1, the last. Stage fields other than the price keep
// their defaults.
template <class TUpgrade>
std::shared_ptr<TUpgrade> MakeUpgrade(UpgradeType type, std::vector<int> prices) {
    auto upgrade = std::make_shared<TUpgrade>();
    upgrade->upgradeType = type;
    upgrade->title = std::string(EnumName(type));
    for (int price : prices) {
        // The stage type is taken from the upgrade's own vector, so the template also serves
        // classes whose stages have extra fields, such as the pick-up durations.
        typename decltype(upgrade->upgrades)::value_type stage;
        stage.price = price;
        upgrade->upgrades.push_back(stage);
    }
    return upgrade;
}

// The four upgrades with distinct prices; the pick-up stages carry durations the consumer reads.
std::vector<std::shared_ptr<BaseUpgrade>> FourUpgrades() {
    auto pickUp = MakeUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerPickUpTime, {0, 100, 300});
    for (std::size_t i = 0; i < pickUp->upgrades.size(); ++i) {
        // Gives 0.6, 0.4 and 0.2 for stages 0, 1 and 2; the restart test expects the 0.2 at level
        // 2.
        pickUp->upgrades[i].itemPickUpDuration = 0.6f - 0.2f * static_cast<float>(i);
    }
    // Tests rely on this order by index: element 0 is the movement speed and element 3 the nurse
    // speed.
    return {MakeUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMovementSpeed, {0, 150, 400, 900}),
            MakeUpgrade<CharacterStrengthUpgrade>(UpgradeType::PlayerStrength, {0, 200}), pickUp,
            MakeUpgrade<NurseMovementSpeedUpgrade>(UpgradeType::NurseSpeed, {0, 250, 600})};
}

class UpgradesControllerTest : public hospitaltest::SaveStoreFixture {
protected:
    // Grows through the whole test; Start and ClearMark don't empty it, so expected sizes are
    // running totals.
    std::vector<std::pair<UpgradeType, BaseUpgrade*>> hubEvents;
    std::vector<std::string> order;  // own listener vs. hub, to check their order

    void SetUp() override {
        SaveStoreFixture::SetUp();
        // The listener captures the fixture and the hub is reached statically, so it is added with
        // `this` as owner, which lets TearDown remove it before the fixture is destroyed.
        UpgradesEventsHandler::Events().OnUpgraded.Add(
            [this](UpgradeType type, BaseUpgrade* upgrade) {
                hubEvents.emplace_back(type, upgrade);
                order.push_back("hub");
            },
            this);
    }
    void TearDown() override {
        UpgradesEventsHandler::Events().OnUpgraded.RemoveOwner(this);
        SaveStoreFixture::TearDown();
    }
    // The scene's wallet and upgrades, started in the hospital's order (wallet first).
    UpgradesController* Start(std::vector<std::shared_ptr<BaseUpgrade>> upgrades, int money = 0) {
        auto* root = engine::GameObject::Create("Game");
        auto* wallet = root->AddComponent<CurrenciesController>();
        wallet->currenciesDatabase.currencies = {Currency{}};
        wallet->Initialise();
        // With no amount given the wallet is left as it was loaded. The restart test depends on
        // this to find its saved 600 again.
        if (money > 0) {
            CurrenciesController::Set(kMoney, money);
        }
        auto* controller = root->AddComponent<UpgradesController>();
        // The list has to be in place before Initialise, which registers the upgrades found in it.
        controller->upgradesDatabase.upgrades = std::move(upgrades);
        controller->Initialise();
        return controller;
    }
    // Writes out pending changes and waits for them, so that a later IsSaveRequired answers only
    // for what the test does next.
    void ClearMark() {
        SaveController::Save();
        SaveController::WaitForWrites();
    }
};

TEST_F(UpgradesControllerTest, SaveNamesComeFromTheTypeNamesHashedAsTheStoreHashes) {
    // The hashes are written out as literals on purpose: stored progress is found through them, so
    // renaming a type or changing the hash function would lose it, and this table would fail
    // first.
    const struct {
        UpgradeType type;
        const char* name;
        int hash;
    } cases[] = {
        {UpgradeType::PlayerMovementSpeed, "PlayerMovementSpeed", 221896407},
        {UpgradeType::PlayerStrength, "PlayerStrength", 1358785622},
        {UpgradeType::PlayerPickUpTime, "PlayerPickUpTime", 1122888090},
        {UpgradeType::NurseSpeed, "NurseSpeed", 87539710},
    };
    auto upgrades = FourUpgrades();
    std::reverse(upgrades.begin(), upgrades.end());  // the database order plays no part
    Start(upgrades);
    EXPECT_EQ(UpgradesController::UniqueSaveName(), "upgrades:");
    const auto& store = SaveController::Store().saveObjectsList;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::StringHash(std::string_view(c.name)), c.hash);
        // Hashing happens twice: the type name's hash goes into the save name, such as
        // "upgrades:1358785622" for PlayerStrength, and the hash of that whole string is the key
        // in the store.
        const std::string saveName = "upgrades:" + std::to_string(c.hash);
        EXPECT_EQ(UpgradesController::SaveName(c.type), saveName);
        // The store registered the upgrade's object under the hash of that very name.
        const auto container = SaveController::Store().Find(engine::StringHash(std::string_view(saveName)));
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->saveObject.get(), UpgradesController::GetUpgradeByType(c.type)->Save());
        EXPECT_EQ(SaveController::GetSaveObject<UpgradeSavableObject>(saveName),
                  UpgradesController::GetUpgradeByType(c.type)->Save());
    }
    EXPECT_EQ(store.size(), 5u);  // the money record and the four upgrades
}

TEST_F(UpgradesControllerTest, BuyingAdvancesStageByStageUntilMaxedOutOrShortOfMoney) {
    Start(FourUpgrades(), 1000);
    auto* speed = UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMovementSpeed);
    ASSERT_NE(speed, nullptr);
    int own = 0;
    speed->OnUpgraded.Add([&] {
        ++own;
        order.push_back("own");
    });
    EXPECT_EQ(speed->UpgradeLevel(), 0);
    EXPECT_EQ(speed->GetUpgradeCost(speed->UpgradeLevel() + 1), 150);

    // prices 0, 150, 400, 900 with 1000 money: 150 and 400 are bought, 900 is out of reach (450 left).
    const struct {
        bool bought;
        int level;
        int money;
    } steps[] = {{true, 1, 850}, {true, 2, 450}, {false, 2, 450}};
    int expectedEvents = 0;
    for (const auto& s : steps) {
        // Cleared before each step, otherwise the mark left by a successful purchase would hide
        // that the refused third one changes nothing.
        ClearMark();
        EXPECT_EQ(UpgradesController::PurchaseNextStage(speed), s.bought);
        EXPECT_EQ(speed->UpgradeLevel(), s.level);
        EXPECT_EQ(CurrenciesController::Get(kMoney), s.money);
        EXPECT_EQ(SaveController::IsSaveRequired(), s.bought);
        expectedEvents += s.bought ? 1 : 0;
        EXPECT_EQ(own, expectedEvents);
        ASSERT_EQ(hubEvents.size(), static_cast<std::size_t>(expectedEvents));
    }
    EXPECT_EQ(hubEvents.back(),
              std::make_pair(UpgradeType::PlayerMovementSpeed, static_cast<BaseUpgrade*>(speed)));
    // Two purchases went through, and each told the upgrade's own listeners before the hub; the
    // refused one added neither entry.
    EXPECT_EQ(order, (std::vector<std::string>{"own", "hub", "own", "hub"}));

    // Brings 450 up to exactly 900, the price of stage 3, so having just enough money must count
    // as enough. The wallet is then empty, which is why 5000 is the whole balance further down.
    CurrenciesController::Add(kMoney, 450);
    EXPECT_TRUE(UpgradesController::PurchaseNextStage(speed));
    EXPECT_TRUE(speed->IsMaxedOut());
    EXPECT_EQ(speed->GetCurrentStage(), &speed->upgrades[3]);
    EXPECT_EQ(speed->NextStage(), nullptr);
    // Index 4 lies past the last stage, 3, and the cost is then -1 and not a price.
    EXPECT_EQ(speed->GetUpgradeCost(4), -1);
    // At the last stage neither money nor a direct call moves it, and nothing is announced.
    CurrenciesController::Add(kMoney, 5000);
    ClearMark();
    const auto events = hubEvents.size();
    EXPECT_FALSE(UpgradesController::PurchaseNextStage(speed));
    // Called directly, without the controller's checks, so the upgrade itself has to stop at its
    // last stage.
    speed->UpgradeStage();
    EXPECT_EQ(speed->UpgradeLevel(), 3);
    EXPECT_EQ(CurrenciesController::Get(kMoney), 5000);
    EXPECT_EQ(hubEvents.size(), events);
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(UpgradesControllerTest, AFreeStageRaisesExactlyOneStageWithoutMoneyAndIsRefusedAtTheLast) {
    Start(FourUpgrades(), 0);
    BaseUpgrade* strength = UpgradesController::GetUpgradeByType(UpgradeType::PlayerStrength);  // 2 stages
    ClearMark();
    EXPECT_TRUE(UpgradesController::UnlockNextStageForFree(strength));
    EXPECT_EQ(strength->UpgradeLevel(), 1);
    EXPECT_TRUE(SaveController::IsSaveRequired());  // no money moved, yet the stage must be saved
    EXPECT_EQ(hubEvents.size(), 1u);
    ClearMark();
    EXPECT_FALSE(UpgradesController::UnlockNextStageForFree(strength));
    EXPECT_EQ(strength->UpgradeLevel(), 1);
    EXPECT_EQ(hubEvents.size(), 1u);
    EXPECT_FALSE(SaveController::IsSaveRequired());

    // A reset is announced too: the hub count goes from 1 to 2.
    strength->ResetUpgrade();
    EXPECT_EQ(strength->UpgradeLevel(), 0);
    EXPECT_EQ(hubEvents.size(), 2u);
    EXPECT_FALSE(UpgradesController::PurchaseNextStage(strength));  // 200 with no money
    EXPECT_FALSE(UpgradesController::PurchaseNextStage(nullptr));
    EXPECT_FALSE(UpgradesController::UnlockNextStageForFree(nullptr));
}

TEST_F(UpgradesControllerTest, TheStageIndexSurvivesARestartAndReachesTheConsumers) {
    Start(FourUpgrades(), 1000);
    auto* pickUp = UpgradesController::GetUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerPickUpTime);
    // The two purchases cost 100 and 300, leaving 600 of the 1000; the free nurse stage takes
    // nothing.
    ASSERT_TRUE(UpgradesController::PurchaseNextStage(pickUp));
    ASSERT_TRUE(UpgradesController::PurchaseNextStage(pickUp));
    ASSERT_TRUE(UpgradesController::UnlockNextStageForFree(
        UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed)));
    Restart();
    EXPECT_TRUE(UpgradesController::ActiveUpgrades().empty());  // the registry died with its scene
    EXPECT_EQ(StoredText(UpgradesController::SaveName(UpgradeType::PlayerPickUpTime)),
              std::optional<std::string>("{\"upgradeLevel\":2}"));

    auto upgrades = FourUpgrades();
    // Moves the first upgrade to the end, so levels restored by list position instead of by type
    // would land on the wrong upgrades.
    std::rotate(upgrades.begin(), upgrades.begin() + 1, upgrades.end());
    Start(upgrades);
    const struct {
        UpgradeType type;
        int level;
    } cases[] = {{UpgradeType::PlayerMovementSpeed, 0},
                 {UpgradeType::PlayerStrength, 0},
                 {UpgradeType::PlayerPickUpTime, 2},
                 {UpgradeType::NurseSpeed, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradesController::GetUpgradeByType(c.type)->UpgradeLevel(), c.level) << EnumName(c.type);
    }
    EXPECT_EQ(CurrenciesController::Get(kMoney), 600);
    const auto* stage =
        UpgradesController::GetUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerPickUpTime)->GetCurrentStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_FLOAT_EQ(stage->itemPickUpDuration, 0.2f);
    EXPECT_FLOAT_EQ(stage->animalPickUpDuration, 0.3f);  // the stage default
}

TEST_F(UpgradesControllerTest, ASavedLevelOutsideTheStagesGivesNoStageAndSellsNothing) {
    // The nurse upgrade has stages 0 to 2, so 3 is the first level beyond them, 7 is well past and
    // -4 lies below.
    const struct {
        int saved;
        bool maxedOut;
    } cases[] = {{7, true}, {3, true}, {-4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case needs a store loaded from its own text: the scene goes first, then the store
        // is shut down, and only then is the text written and both started again.
        world.reset();
        SaveController::Shutdown();
        WriteStore({{UpgradesController::SaveName(UpgradeType::NurseSpeed),
                     "{\"upgradeLevel\":" + std::to_string(c.saved) + "}"}});
        world = std::make_unique<engine::World>();
        SaveController::Initialise(0.0f, false, false);
        Start(FourUpgrades(), 5000);
        auto* nurse =
            UpgradesController::GetUpgrade<NurseMovementSpeedUpgrade>(UpgradeType::NurseSpeed);  // 3 stages
        log.clear();
        EXPECT_EQ(nurse->GetCurrentStage(), nullptr);
        EXPECT_EQ(Logged("[Perks]: Perk level is out of range!"), 1);
        // A negative level doesn't count as maxed out, yet both calls below must still refuse it,
        // so IsMaxedOut alone is not enough to decide whether a stage can be sold.
        EXPECT_EQ(nurse->IsMaxedOut(), c.maxedOut);
        EXPECT_FALSE(UpgradesController::PurchaseNextStage(nurse));
        EXPECT_FALSE(UpgradesController::UnlockNextStageForFree(nurse));
        EXPECT_EQ(nurse->UpgradeLevel(), c.saved);  // kept as saved: a later stage list may hold it again
        EXPECT_EQ(CurrenciesController::Get(kMoney), 5000);
        EXPECT_TRUE(hubEvents.empty());
    }
}

TEST_F(UpgradesControllerTest, LookupsOfMissingTypesOrWrongClassesGiveNullAndRepeatedTypesShareTheirSave) {
    auto upgrades = FourUpgrades();
    upgrades.erase(upgrades.begin() + 3);  // no nurse speed
    auto second = MakeUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMovementSpeed, {0, 1});
    upgrades.push_back(second);
    upgrades.push_back(nullptr);
    Start(upgrades);
    // Five entries went in; the repeated type and the null one are not registered, which leaves
    // three.
    EXPECT_EQ(UpgradesController::ActiveUpgrades().size(), 3u);
    // The first upgrade of a type wins the lookup. The second still gets the same save object, so
    // both share one level.
    EXPECT_NE(UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed), second.get());
    EXPECT_EQ(second->Save(), UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed)->Save());

    log.clear();
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed), nullptr);
    EXPECT_EQ(UpgradesController::GetUpgrade<NurseMovementSpeedUpgrade>(UpgradeType::NurseSpeed), nullptr);
    // Both lookups log the missing type, the typed one included, hence two messages.
    EXPECT_EQ(Logged("[Perks]: Upgrade with type NurseSpeed isn't registered!"), 2);
    EXPECT_EQ(UpgradesController::GetUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerStrength), nullptr);
    EXPECT_EQ(Logged("is not of the requested class"), 1);
}

TEST_F(UpgradesControllerTest, AnUpgradeOutlivingItsSceneKeepsNoLinkIntoTheStore) {
    // Start receives a copy of the list, so these shared pointers keep the upgrades, and the raw
    // `speed` pointer, valid after the world is gone.
    auto upgrades = FourUpgrades();
    BaseUpgrade* speed = upgrades[0].get();
    Start(upgrades, 500);
    ASSERT_TRUE(UpgradesController::PurchaseNextStage(speed));
    ASSERT_NE(speed->Save(), nullptr);
    world.reset();
    SaveController::Shutdown();
    // The settings asset is still held here; it must not read the forgotten store.
    EXPECT_EQ(speed->Save(), nullptr);
    // The purchase had brought it to level 1; with the save object gone the level reads as 0.
    EXPECT_EQ(speed->UpgradeLevel(), 0);
    // Only the world is created again. SaveController stays shut down, which is the condition the
    // rest of the test needs.
    world = std::make_unique<engine::World>();

    // Started without a store, the upgrades still advance in memory and say that nothing is saved.
    log.clear();
    auto fresh = FourUpgrades();
    Start(fresh);
    // One message for each of the four upgrades.
    EXPECT_EQ(Logged("its progress will not be saved"), 4);
    EXPECT_TRUE(UpgradesController::UnlockNextStageForFree(fresh[0].get()));
    EXPECT_EQ(fresh[0]->UpgradeLevel(), 1);
}

}  // namespace
