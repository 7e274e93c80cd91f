/*
 * Checks the in-game page by building a small canvas with a one-currency wallet, a money counter,
 * a gain label and a drop button, then driving them through the static controllers. A wallet
 * change travels from CurrenciesController to the counter, which rewrites its text, bounces and
 * sends the gain label flying. The tests read the texts, scales and positions straight from the
 * objects, stepping frames only where an animation has to advance. Pages must be shown through
 * UIController first, since they start hidden.
 */
#include <gtest/gtest.h>

#include "hospital/actors/hud/CurrenciesUIController.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/hud/UIGameOver.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "platform/audio/AudioController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "platform/ui/Text.h"
#include "tests/hospital/HudFixture.h"

using namespace hudtest;

namespace {

class UIGameTest : public HudFixture {
protected:
    UIGame* page = nullptr;
    UIGameOver* gameOver = nullptr;
    ui::Text* moneyText = nullptr;
    ui::Text* gain = nullptr;
    CurrenciesController* wallet = nullptr;

    void SetUp() override {
        HudFixture::SetUp();
        wallet = GameObject::Create("Currencies")->AddComponent<CurrenciesController>();
        Currency money;
        money.currencyType = Currency::Type::Money;
        // Money is the only currency in the database, and it has to be there before Initialise
        // runs.
        wallet->currenciesDatabase.currencies = {money};
        wallet->Initialise();

        GameObject* pageObject = GameObject::Create("UIGame", canvasObject->transform());
        page = pageObject->AddComponent<UIGame>();
        page->joystick = MakeJoystick(pageObject);
        GameObject* counter = GameObject::Create("Money", pageObject->transform());
        moneyText = counter->AddComponent<ui::Text>();
        // The controller sits on the same object as the text it writes, so the bounce can be read
        // from the text's transform.
        page->currenciesUIController = counter->AddComponent<CurrenciesUIController>();
        page->currenciesUIController->amountText = moneyText;
        gain = GameObject::Create("Gain", pageObject->transform())->AddComponent<ui::Text>();
        gain->gameObject()->SetActive(false);
        page->currenciesUIController->gainText = gain;
        page->dropButtonObject = GameObject::Create("Drop Button", pageObject->transform());
        gameOver = GameObject::Create("UIGameOver", canvasObject->transform())->AddComponent<UIGameOver>();
        // Comes last, once both pages and their fields are in place, because the tests then find
        // the pages through the controller.
        controller->Initialise();
    }
};

}  // namespace

// Pages are found by type, start hidden, and report opened and closed at once.
TEST_F(UIGameTest, PagesOpenAndCloseAtOnce) {
    EXPECT_EQ(UIController::GetPage<UIGame>(), page);
    EXPECT_EQ(UIController::GetPage<UIGameOver>(), gameOver);
    EXPECT_FALSE(page->gameObject()->ActiveSelf());
    std::vector<UIPage*> opened;
    auto t = UIController::PageOpened().Add([&](UIPage* p) { opened.push_back(p); });
    UIController::ShowPage<UIGame>();
    UIController::ShowPage<UIGameOver>();
    EXPECT_EQ(opened, (std::vector<UIPage*>{page, gameOver}));
    EXPECT_TRUE(page->IsPageDisplayed());
    int closed = 0;
    // The callback must have run by the time HidePage returns: no frame passes before the check.
    UIController::HidePage<UIGameOver>([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(gameOver->gameObject()->ActiveSelf());
    UIController::PageOpened().Remove(t);
}

// The counter shows the wallet in the short format and bounces on every change.
TEST_F(UIGameTest, MoneyCounterShowsRoundedMoneyAndBounces) {
    UIController::ShowPage<UIGame>();
    EXPECT_EQ(moneyText->text, "0");
    // The amounts add up across rows: 950, then 1500 shown as 1.5K, then 12345 shown as 12.3K.
    // Thousands keep one decimal.
    const struct {
        int add;
        const char* text;
    } cases[] = {{950, "950"}, {550, "1.5K"}, {10845, "12.3K"}};
    int bounces = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CurrenciesController::Add(Currency::Type::Money, c.add);
        EXPECT_EQ(moneyText->text, c.text);
        EXPECT_EQ(page->currenciesUIController->BounceCount(), ++bounces);
        // Three frames in, the text is still enlarged. After 23 in all it is back to exactly 1, so
        // each row starts at rest.
        Frames(3);
        EXPECT_GT(moneyText->transform()->LocalScale().x, 1.0f);
        Frames(20);
        EXPECT_FLOAT_EQ(moneyText->transform()->LocalScale().x, 1.0f);
    }
    CurrenciesController::Add(Currency::Type::Money, 5, false);  // no redraw asked for
    EXPECT_EQ(moneyText->text, "12.3K");
    // The text alone would be weak proof, as 12350 might read the same. The unchanged bounce count
    // shows that the counter was not told.
    EXPECT_EQ(page->currenciesUIController->BounceCount(), bounces);
}

// The drop button clicks, asks the carrier to drop and hides itself.
TEST_F(UIGameTest, DropButtonDropsAndHides) {
    UIController::ShowPage<UIGame>();
    int drops = 0, sounds = 0;
    // Both handlers capture locals by reference, so they are removed at the end of the test,
    // before those locals go out of scope. The sound handler counts only the button clip.
    auto d = UIGame::OnDropButtonPressed().Add([&] { ++drops; });
    auto s = engine::AudioController::OnSoundPlayed().Add(
        [&](const AudioClipPtr& clip) { sounds += clip == HospitalSounds::Get(HospitalSounds::kButton); });
    page->SetDropButtonState(true);
    EXPECT_TRUE(page->dropButtonObject->ActiveSelf());
    page->DropButton();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(page->dropButtonObject->ActiveSelf());
    UIGame::OnDropButtonPressed().Remove(d);
    engine::AudioController::OnSoundPlayed().Remove(s);
}

// A gain sends "+N" from below into the counter, then it fades and hides; a loss sends nothing.
TEST_F(UIGameTest, GainFliesIntoTheCounter) {
    UIController::ShowPage<UIGame>();
    engine::Transform* counter = moneyText->transform();
    CurrenciesController::Add(Currency::Type::Money, 1500);
    ASSERT_TRUE(gain->gameObject()->ActiveSelf());
    EXPECT_EQ(gain->text, "+1.5K");
    auto* rect = ui::RectOf(gain->gameObject());
    // Measured before any frame runs, so this is the starting point: straight below the counter by
    // 120.
    Vector2 at = ScreenOf(rect), target = ScreenOf(ui::RectOf(counter->gameObject()));
    EXPECT_NEAR(at.y, target.y - 120.0f, 1e-3f);
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    Frames(32);  // 0.53 s: arrived and fading
    at = ScreenOf(rect);
    EXPECT_NEAR(at.y, target.y, 1e-3f);
    EXPECT_LT(gain->color.a, 1.0f);
    // 44 frames in all, about 0.73 s, by which time the fade has ended and the label has hidden
    // itself.
    Frames(12);
    EXPECT_FALSE(gain->gameObject()->ActiveSelf());
    CurrenciesController::Substract(Currency::Type::Money, 500);
    EXPECT_FALSE(gain->gameObject()->ActiveSelf());
    // 1500 less 500 leaves 1000, and a whole thousand is written without a decimal.
    EXPECT_EQ(moneyText->text, "1K");
}
