// The secretary's desk and window in the shipped hospital: the marker's 0.8 s fill (and its
// cancelling and its lock), the two tabs, hiring the next nurse with money or a watched ad, buying
// an upgrade stage from its row to the max mark, live redraws and closing by the joystick.
#include <gtest/gtest.h>

#include <string>

#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/secretary/DoctorUIPanel.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/secretary/UISecretaryWindow.h"
#include "hospital/actors/upgrades/BaseUpgrade.h"
#include "hospital/actors/upgrades/UpgradeUIPanel.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "platform/ui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/Ads.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;

class SecretaryTest : public hospitaltest::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        EnterHospital();
        reception = LevelSystem::LevelController::CurrentLevel()->Zones()[0].Get();
        marker = engine::GameObject::Find("Reception Secretary Marker")->GetComponent<SecretaryInteractionZone>();
        window = UIController::GetPage<UISecretaryWindow>();
        player = PlayerBehavior::GetBehavior();
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(window, nullptr);
        // Away from the desk, to step onto it when a test says so.
        Stand({-2.0f, 0, -2.5f});
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world->Frame(0.02f);
    }
    void Stand(const engine::Vector3& at) {
        player->transform()->SetPosition(at);
        Frames(0.1f);
    }
    void OnMarker() { Stand(marker->transform()->Position()); }
    // Onto the marker and until the window has slid in.
    void OpenWindow() {
        OnMarker();
        Frames(SecretaryInteractionZone::ACTIVATE_DURATION + UISecretaryWindow::kSlideTime + 0.2f);
        ASSERT_TRUE(window->IsPageDisplayed());
    }
    int Money() const { return CurrenciesController::Get(Currency::Type::Money); }
    static bool Shown(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }

    Zone* reception = nullptr;
    SecretaryInteractionZone* marker = nullptr;
    UISecretaryWindow* window = nullptr;
    PlayerBehavior* player = nullptr;
};

TEST_F(SecretaryTest, StandingOnTheMarkerFillsItInAboutEightTenthsOfASecondAndOpensTheWindow) {
    EXPECT_FALSE(window->IsPageDisplayed());
    OnMarker();  // 0.1 s in
    Frames(0.3f);
    EXPECT_GT(marker->FillAmount(), 0.2f);
    EXPECT_LT(marker->FillAmount(), 1.0f);
    EXPECT_FALSE(window->IsPageDisplayed());
    Frames(0.5f);  // past 0.8 s
    EXPECT_TRUE(window->IsPageDisplayed());
    EXPECT_EQ(window->Zone(), reception);
    EXPECT_EQ(marker->FillAmount(), 0.0f) << "the fill is reset once the window opens";
    EXPECT_EQ(window->CurrentTab(), UISecretaryWindow::TAB_HIRE);
}

TEST_F(SecretaryTest, SteppingOffBeforeTheFillEndsCancelsItAndABlockedMarkerIgnoresThePlayer) {
    OnMarker();
    Frames(0.4f);
    Stand({-2.0f, 0, -2.5f});
    EXPECT_EQ(marker->FillAmount(), 0.0f);
    Frames(1.0f);
    EXPECT_FALSE(window->IsPageDisplayed());
    // Back on: the fill starts again from empty.
    OnMarker();
    EXPECT_LT(marker->FillAmount(), 0.3f);
    Stand({-2.0f, 0, -2.5f});

    marker->SetBlockState(true);
    EXPECT_TRUE(Shown(marker->lockObject.Get()));
    OnMarker();
    Frames(1.5f);
    EXPECT_EQ(marker->FillAmount(), 0.0f);
    EXPECT_FALSE(window->IsPageDisplayed());
    marker->SetBlockState(false);
    EXPECT_FALSE(Shown(marker->lockObject.Get()));
}

TEST_F(SecretaryTest, TheTabsSwapTheirContainersSpritesAndColours) {
    OpenWindow();
    const auto& tabs = window->tabs;
    ASSERT_EQ(tabs.size(), 2u);
    auto expectTab = [&](int chosen) {
        for (int i = 0; i < 2; ++i) {
            const bool on = i == chosen;
            EXPECT_EQ(Shown(tabs[static_cast<std::size_t>(i)].tabContainerObject), on) << i;
            EXPECT_EQ(tabs[static_cast<std::size_t>(i)].tabImage->sprite,
                      on ? window->tabSelectedSprite : window->tabDisabledSprite);
            EXPECT_EQ(tabs[static_cast<std::size_t>(i)].tabText->color,
                      on ? window->tabSelectedColor : window->tabDisabledColor);
        }
    };
    expectTab(UISecretaryWindow::TAB_HIRE);
    // The reception's two nurses in hiring order, and one row per upgrade.
    ASSERT_EQ(window->DoctorPanels().size(), 2u);
    EXPECT_EQ(window->DoctorPanels()[0]->Settings().title, "Nurse");
    EXPECT_EQ(window->DoctorPanels()[1]->Settings().title, "Senior Nurse");
    EXPECT_EQ(window->UpgradePanels().size(), Upgrades::UpgradesController::ActiveUpgrades().size());
    // The rows fade in one after another: the later nurse to 0.6, as it is not for sale yet.
    Frames(1.2f);
    EXPECT_FLOAT_EQ(window->DoctorPanels()[0]->CanvasGroup()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(window->DoctorPanels()[1]->CanvasGroup()->alpha, DoctorUIPanel::kLaterAlpha);

    window->TabButton(UISecretaryWindow::TAB_UPGRADES);
    expectTab(UISecretaryWindow::TAB_UPGRADES);
    window->TabButton(UISecretaryWindow::TAB_HIRE);
    expectTab(UISecretaryWindow::TAB_HIRE);
}

TEST_F(SecretaryTest, HiringWithMoneyTakesTheNextNurseInOrderOnlyWhenItIsPaid) {
    CurrenciesController::Set(Currency::Type::Money, 50);
    OpenWindow();
    DoctorUIPanel* first = window->DoctorPanels()[0];
    DoctorUIPanel* second = window->DoctorPanels()[1];
    // Short of money: the greyed button does nothing, and the later nurse has no button at all.
    EXPECT_EQ(first->buttonImage->sprite, first->buttonDisableSprite);
    EXPECT_FALSE(Shown(second->buttonImage->gameObject()));
    first->PurchaseButton();
    EXPECT_EQ(reception->GetNurseZoneSettings().OpenedNurses(), 0);
    EXPECT_EQ(Money(), 50);
    // Money earned while the window is open turns the button active at once.
    CurrenciesController::Add(Currency::Type::Money, 500);
    EXPECT_EQ(first->buttonImage->sprite, first->buttonActiveSprite);
    // The later row's button cannot hire out of order.
    second->PurchaseButton();
    EXPECT_EQ(reception->GetNurseZoneSettings().OpenedNurses(), 0);

    // Hired while the rows still fade in (the tab has just been opened again).
    window->TabButton(UISecretaryWindow::TAB_UPGRADES);
    window->TabButton(UISecretaryWindow::TAB_HIRE);
    first->PurchaseButton();
    EXPECT_EQ(reception->GetNurseZoneSettings().OpenedNurses(), 1);
    EXPECT_EQ(reception->ActiveNursesAmount(), 1);
    EXPECT_EQ(Money(), 550 - first->Price());
    EXPECT_TRUE(engine::SaveController::IsSaveRequired());
    Frames(0.1f);  // the rows redraw a frame later
    EXPECT_TRUE(Shown(first->hiredObject));
    EXPECT_FALSE(Shown(first->buttonImage->gameObject()));
    EXPECT_TRUE(Shown(second->buttonImage->gameObject()));
    EXPECT_TRUE(Shown(second->adsButtonObject));
    // Once every fade would have ended, the row now for sale is fully shown, not left faded out.
    Frames(UISecretaryWindow::kRowDelay + UISecretaryWindow::kRowDelayStep * 2 + UISecretaryWindow::kRowFadeTime);
    EXPECT_FLOAT_EQ(second->CanvasGroup()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(first->CanvasGroup()->alpha, 1.0f);

    second->PurchaseButton();
    Frames(0.1f);
    EXPECT_EQ(reception->GetNurseZoneSettings().OpenedNurses(), 2);
    // Every nurse hired: hired marks only, no buy or ad button left, and no further hire.
    for (DoctorUIPanel* row : window->DoctorPanels()) {
        EXPECT_TRUE(Shown(row->hiredObject));
        EXPECT_FALSE(Shown(row->buttonImage->gameObject()));
        EXPECT_FALSE(Shown(row->adsButtonObject));
    }
    const int left = Money();
    EXPECT_FALSE(window->OnNursePurchased());
    EXPECT_EQ(reception->ActiveNursesAmount(), 2);
    EXPECT_EQ(Money(), left);
}

TEST_F(SecretaryTest, AWatchedAdHiresTheNurseFreeAndIsSavedAClosedOneDoesNot) {
    auto& sdk = world->Get<engine::AdSdk>();
    sdk.settings = engine::AdSdkSettings{};
    sdk.settings.loadDelay = 0.2f;
    sdk.settings.rewardedLength = 1.0f;
    sdk.settings.closeButtonDelay = 0.2f;
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<Ads>();
    ads->closeTimeout = 30.0f;
    Frames(0.5f);
    CurrenciesController::Set(Currency::Type::Money, 0);
    OpenWindow();
    engine::SaveController::Save();
    engine::SaveController::WaitForWrites();
    ASSERT_FALSE(engine::SaveController::IsSaveRequired());
    auto watch = [&](float seconds) {
        for (int i = 0; i < 100 && !sdk.CurrentPage(); ++i) world->Frame(0.05f);
        ASSERT_NE(sdk.CurrentPage(), nullptr);
        for (int i = 0; i < static_cast<int>(seconds / 0.05f); ++i) world->Frame(0.05f);
        for (int i = 0; i < 100 && !sdk.CloseButtonVisible(); ++i) world->Frame(0.05f);
        ASSERT_TRUE(sdk.PressClose());
        for (int i = 0; i < 5; ++i) world->Frame(0.05f);
    };

    // Closed before its end: no reward, nobody hired.
    window->DoctorPanels()[0]->PurchaseAdButton();
    watch(0.3f);
    EXPECT_EQ(reception->GetNurseZoneSettings().OpenedNurses(), 0);

    window->DoctorPanels()[0]->PurchaseAdButton();
    watch(sdk.settings.rewardedLength + 0.3f);
    EXPECT_EQ(reception->GetNurseZoneSettings().OpenedNurses(), 1);
    EXPECT_EQ(reception->ActiveNursesAmount(), 1);
    EXPECT_EQ(Money(), 0);
    // Nothing was paid, so only the hire itself can have marked the save: it must have.
    EXPECT_TRUE(engine::SaveController::IsSaveRequired());
}

TEST_F(SecretaryTest, AnUpgradeIsBoughtFromItsRowUntilTheRowShowsMax) {
    CurrenciesController::Set(Currency::Type::Money, 100000);
    OpenWindow();
    window->TabButton(UISecretaryWindow::TAB_UPGRADES);
    Upgrades::BaseUpgrade* strength = Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerStrength);
    UpgradeUIPanel* row = nullptr;
    for (UpgradeUIPanel* r : window->UpgradePanels()) row = r->Upgrade() == strength ? r : row;
    ASSERT_NE(row, nullptr);
    const int capacity = player->MaxItemsAmount();
    const int price = strength->GetUpgradeCost(1);
    row->PurchaseButton();
    EXPECT_EQ(strength->UpgradeLevel(), 1);
    EXPECT_EQ(Money(), 100000 - price);
    EXPECT_GT(player->MaxItemsAmount(), capacity) << "the player carries more at once";
    EXPECT_EQ(row->levelText->text, "LVL 2") << "redrawn by the window on the upgrade";
    while (!strength->IsMaxedOut()) row->PurchaseButton();
    EXPECT_TRUE(Shown(row->maxObject));
    EXPECT_FALSE(Shown(row->buttonImage->gameObject()));
    EXPECT_FALSE(Shown(row->adsButtonObject));
    const int left = Money();
    row->PurchaseButton();
    EXPECT_EQ(Money(), left);
}

TEST_F(SecretaryTest, TouchingTheJoystickClosesTheWindow) {
    OpenWindow();
    FloatingJoystick::OnJoystickTouched().Invoke();
    Frames(UISecretaryWindow::kSlideTime + 0.1f);
    EXPECT_FALSE(window->IsPageDisplayed());
    EXPECT_EQ(window->CurrentTab(), -1);
    // And the close button does the same.
    Stand({-2.0f, 0, -2.5f});
    OpenWindow();
    window->CloseButton();
    Frames(UISecretaryWindow::kSlideTime + 0.1f);
    EXPECT_FALSE(window->IsPageDisplayed());
}

}  // namespace
