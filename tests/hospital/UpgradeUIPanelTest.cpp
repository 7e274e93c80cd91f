// The upgrade row: level text, next price and affordability, buying with money until the max mark,
// and the rewarded ad (through the real ad service and its stand-in mediation layer).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hospital/actors/upgrades/MovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradeUIPanel.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "platform/save/SaveController.h"
#include "platform/save/StringHash.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "tests/services/AdsRig.h"

namespace {

using namespace Tarvel;
using engine::GameObject;
using engine::SaveController;

class UpgradeUIPanelTest : public AdsRig {
protected:
    void SetUp() override {
        AdsRig::SetUp();
        engine::SaveSettings settings;
        settings.folder = data.path.string();
        SaveController::Configure(settings);
        SaveController::Initialise(0.0f, false, true);
        GameObject* game = GameObject::Create("Game");
        auto* wallet = game->AddComponent<CurrenciesController>();
        wallet->currenciesDatabase.currencies = {Currency{}};
        wallet->Initialise();
        upgrade = std::make_shared<Upgrades::MovementSpeedUpgrade>();
        upgrade->upgradeType = UpgradeType::PlayerMovementSpeed;
        upgrade->title = "Speed";
        upgrade->icon = "arrow";
        upgrade->upgrades.resize(3);
        upgrade->upgrades[1].price = 150;
        upgrade->upgrades[2].price = 1400;
        auto* upgrades = game->AddComponent<Upgrades::UpgradesController>();
        upgrades->upgradesDatabase.upgrades = {upgrade};
        upgrades->Initialise();

        GameObject* row = GameObject::Create("Row");
        row->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.3f;
        panel = row->AddComponent<UpgradeUIPanel>();
        panel->iconImage = GameObject::Create("Icon", row->transform())->AddComponent<engine::ui::Image>();
        panel->buttonImage = GameObject::Create("Buy", row->transform())->AddComponent<engine::ui::Image>();
        panel->buttonActiveSprite = engine::ui::SpriteBank::Get("rounded");
        panel->buttonDisableSprite = engine::ui::SpriteBank::Get("white");
        panel->adsButtonObject = GameObject::Create("Ad", row->transform());
        panel->maxObject = GameObject::Create("Max", row->transform());
        GameObject* price = GameObject::Create("Price", row->transform());
        priceGroup = price->AddComponent<engine::ui::CanvasGroup>();
        panel->priceText = price->AddComponent<engine::ui::Text>();
        panel->levelText = GameObject::Create("Level", row->transform())->AddComponent<engine::ui::Text>();
        panel->nameText = GameObject::Create("Name", row->transform())->AddComponent<engine::ui::Text>();
    }
    void TearDown() override {
        SaveController::Shutdown();
        SaveController::Configure({});
        AdsRig::TearDown();
    }
    int Money() const { return CurrenciesController::Get(Currency::Type::Money); }
    void ExpectBuyable(const std::string& level, const std::string& price, bool affordable) {
        EXPECT_EQ(panel->levelText->text, level);
        EXPECT_EQ(panel->priceText->text, price);
        EXPECT_TRUE(panel->buttonImage->gameObject()->ActiveSelf());
        EXPECT_TRUE(panel->adsButtonObject->ActiveSelf());
        EXPECT_FALSE(panel->maxObject->ActiveSelf());
        EXPECT_EQ(panel->buttonImage->sprite,
                  affordable ? panel->buttonActiveSprite : panel->buttonDisableSprite);
        EXPECT_EQ(priceGroup->alpha, affordable ? 1.0f : 0.6f);
        EXPECT_EQ(panel->CanvasGroup()->alpha, 1.0f);
    }
    // Waits while the next rewarded ad loads, until it is on screen.
    void WaitForAd() {
        for (int i = 0; i < 100 && !sdk->CurrentPage(); ++i) world.Frame(kStep);
        ASSERT_NE(sdk->CurrentPage(), nullptr);
    }
    // Plays the rewarded ad to its end and closes it.
    void WatchAd() {
        WaitForAd();
        Run(sdk->settings.rewardedLength + 0.2f);
        CloseWhenPossible();
    }

    std::shared_ptr<Upgrades::MovementSpeedUpgrade> upgrade;
    UpgradeUIPanel* panel = nullptr;
    engine::ui::CanvasGroup* priceGroup = nullptr;
};

}  // namespace

// A fresh upgrade shows "LVL 1" and the price of stage index 1, greyed out while the money is short.
TEST_F(UpgradeUIPanelTest, FreshRowShowsTheNextStagesPrice) {
    CurrenciesController::Set(Currency::Type::Money, 149);
    panel->Initialise(nullptr, upgrade.get());
    EXPECT_EQ(panel->Upgrade(), upgrade.get());
    EXPECT_EQ(panel->nameText->text, "Speed");
    EXPECT_EQ(panel->iconImage->sprite, engine::ui::SpriteBank::Get("arrow"));
    ExpectBuyable("LVL 1", "150", false);
    CurrenciesController::Set(Currency::Type::Money, 150);
    panel->Redraw();
    ExpectBuyable("LVL 1", "150", true);
}

// Buying pays the next price in money, one stage at a time; without the money or at the last stage
// the button does nothing, and the last stage hides both buttons for the max mark.
TEST_F(UpgradeUIPanelTest, BuyingWalksTheStagesToTheMaxMark) {
    CurrenciesController::Set(Currency::Type::Money, 100);
    panel->Initialise(nullptr, upgrade.get());
    panel->PurchaseButton();
    EXPECT_EQ(upgrade->UpgradeLevel(), 0);
    EXPECT_EQ(Money(), 100);

    CurrenciesController::Set(Currency::Type::Money, 2000);
    panel->PurchaseButton();
    EXPECT_EQ(upgrade->UpgradeLevel(), 1);
    EXPECT_EQ(Money(), 1850);
    EXPECT_EQ(panel->levelText->text, "LVL 1");  // the window redraws the rows, not the row itself
    panel->Redraw();
    ExpectBuyable("LVL 2", "1.4K", true);

    panel->PurchaseButton();
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    EXPECT_EQ(Money(), 450);
    panel->Redraw();
    EXPECT_EQ(panel->levelText->text, "LVL 3");
    EXPECT_FALSE(panel->buttonImage->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->adsButtonObject->ActiveSelf());
    EXPECT_TRUE(panel->maxObject->ActiveSelf());
    panel->PurchaseButton();
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    EXPECT_EQ(Money(), 450);
}

// A watched rewarded ad raises the upgrade exactly one stage, spends nothing and marks the save;
// at the last stage the ad button asks for no ad at all.
TEST_F(UpgradeUIPanelTest, RewardedAdGivesOneFreeStageAndIsRefusedAtTheEnd) {
    ReadyAds();
    std::vector<std::string> requests;
    auto token =
        Ads::Activity.Add([&](engine::AdKind, const std::string& what) { requests.push_back(what); });
    CurrenciesController::Set(Currency::Type::Money, 5000);
    panel->Initialise(nullptr, upgrade.get());
    SaveController::Save();
    SaveController::WaitForWrites();
    ASSERT_FALSE(SaveController::IsSaveRequired());

    panel->PurchaseAdButton();
    WatchAd();
    EXPECT_EQ(upgrade->UpgradeLevel(), 1);
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(SaveController::IsSaveRequired());

    // Closed early: no reward.
    panel->PurchaseAdButton();
    WaitForAd();
    Run(1.2f);
    CloseWhenPossible();
    EXPECT_EQ(upgrade->UpgradeLevel(), 1);

    panel->PurchaseAdButton();
    WatchAd();
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    EXPECT_EQ(Money(), 5000);

    requests.clear();
    panel->PurchaseAdButton();  // last stage: refused before any ad is asked for
    Run(0.5f);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(sdk->CurrentPage(), nullptr);
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    Ads::Activity.Remove(token);
}

namespace {

// Money given by a watched rewarded ad is a currency change like any other: it marks the save, and
// the next write holds it.
TEST_F(UpgradeUIPanelTest, MoneyPaidByARewardedAdMarksTheSave) {
    ReadyAds();
    SaveController::Save();
    SaveController::WaitForWrites();
    ASSERT_FALSE(SaveController::IsSaveRequired());
    ads->ShowAdsReward([] { CurrenciesController::Add(Currency::Type::Money, 250); });
    WatchAd();
    EXPECT_EQ(Money(), 250);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    SaveController::Save();
    SaveController::WaitForWrites();
    const auto record = SaveController::Store().Find(
        engine::StringHash(std::string_view(CurrenciesController::SaveName(Currency::Type::Money))));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->json, std::optional<std::string>("{\"amount\":250}"));
}

}  // namespace
