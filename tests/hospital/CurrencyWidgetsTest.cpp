/*
 * Tests two widgets that show money: a price button that compares its price with the wallet, and a
 * cloud of coins that flies from one screen rectangle to another. The fixture supplies a wallet
 * with one currency and a "Coin" template that the cloud's elements are made from. The button test
 * sets the wallet and then calls Redraw itself, while the cloud test steps frames by hand with the
 * game's time scale at zero and watches the pooled elements.
 */
#include <gtest/gtest.h>

#include <map>

#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/money/CurrencyButtonBehaviour.h"
#include "hospital/core/money/CurrencyCloud.h"
#include "hospital/core/pools/Pool.h"
#include "platform/scene/Template.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "tests/hospital/HudFixture.h"

using namespace hudtest;

namespace {

class CurrencyWidgetsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Templates are held statically, so the set is emptied before "Coin" is added and again in
        // TearDown.
        Templates::Clear();
        Templates::Register("Coin", [](GameObject& root) { root.AddComponent<ui::Image>(); });
        wallet = GameObject::Create("Currencies")->AddComponent<CurrenciesController>();
        Currency money;
        money.icon = "coin";
        // Must precede Initialise, which registers the entries present at that moment.
        wallet->currenciesDatabase.currencies = {money};
        wallet->Initialise();
    }
    void TearDown() override {
        Templates::Clear();
        HudFixture::TearDown();
    }
    CurrenciesController* wallet = nullptr;
};

}  // namespace

// The price shows short and takes the active look only while the wallet holds enough.
TEST_F(CurrencyWidgetsTest, PriceButtonFollowsTheWallet) {
    CurrencyButtonBehaviour button;
    button.buttonImage = GameObject::Create("Button")->AddComponent<ui::Image>();
    button.currencyImage = GameObject::Create("Icon")->AddComponent<ui::Image>();
    button.currencyAmountText = GameObject::Create("Price")->AddComponent<ui::Text>();
    // Only the active background is given, so the inactive look is recognised below by a null
    // sprite.
    const engine::Image* on = ui::SpriteBank::White();
    button.activeBackgroundSprite = on;
    button.activeTextColor = Color(0, 1, 0, 1);
    button.unactiveTextColor = Color(1, 0, 0, 1);
    button.Initialise(Currency::Type::Money, 1500);
    EXPECT_EQ(button.currencyAmountText->text, "1.5K");
    EXPECT_EQ(button.currencyImage->sprite, ui::SpriteBank::Get("coin"));
    // The price is 1500, so 1499 and 1500 sit on either side of the inclusive limit. The last row
    // leaves the wallet empty, which the forced Enable after the loop relies on.
    const struct {
        int wallet;
        bool active;
    } cases[] = {{1499, false}, {1500, true}, {20000, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallet);
        CurrenciesController::Set(Currency::Type::Money, c.wallet);
        button.Redraw();
        EXPECT_EQ(button.IsActiveLook(), c.active);
        EXPECT_EQ(button.buttonImage->sprite, c.active ? on : nullptr);
        EXPECT_EQ(button.currencyAmountText->color, c.active ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
    }
    // The wallet holds 0 here, so the active look can come only from the call itself.
    button.Enable();  // forced
    EXPECT_TRUE(button.IsActiveLook());
    button.SetText("FREE");
    EXPECT_EQ(button.currencyAmountText->text, "FREE");
}

// Cloud names are registered once; a burst flies into the target even with the game frozen,
// calls back at the first arrival only, bounces the target and hides every element.
TEST_F(CurrencyWidgetsTest, CloudBurstFliesIntoTheTargetOnUnscaledTime) {
    CurrencyCloud& cloud = controller->currencyCloud;
    // Both cases share one name on purpose: the second must be reported as a duplicate, while the
    // first keeps the name and supplies the elements checked below.
    cloud.floatingCloudCases.resize(2);
    cloud.floatingCloudCases[0].name = "Money";
    cloud.floatingCloudCases[0].elementTemplate = "Coin";
    cloud.floatingCloudCases[1].name = "Money";
    cloud.floatingCloudCases[1].elementTemplate = "Coin";
    cloud.floatingText =
        GameObject::Create("Cloud Text", canvasObject->transform())->AddComponent<ui::Text>();
    controller->Initialise();
    Log::DispatchQueued();
    EXPECT_TRUE(Logged("Cloud Money already registered!"));

    // The null rectangles show that an unknown hash is turned away before source or target is
    // used.
    CurrencyCloud::SpawnCurrency(CurrencyCloud::StringToHash("Gems"), nullptr, nullptr, 3, "");
    Log::DispatchQueued();
    EXPECT_TRUE(Logged("Cloud with hash " + std::to_string(CurrencyCloud::StringToHash("Gems")) +
                       " isn't registered!"));

    GameObject* source = GameObject::Create("Source", canvasObject->transform());
    Place(source, {100, 100}, {50, 50});
    GameObject* counter = GameObject::Create("Counter", canvasObject->transform());
    Place(counter, {700, 550}, {80, 40});
    int hits = 0;
    // With scaled time stopped, the burst can only advance on unscaled time. The scale is global,
    // so it is set back to 1 at the end.
    Time::timeScale = 0.0f;
    CurrencyCloud::SpawnCurrency(CurrencyCloud::StringToHash("Money"), ui::RectOf(source),
                                 ui::RectOf(counter), 6, "+60", [&] { ++hits; });
    Pool* pool = cloud.floatingCloudCases[0].Pool();
    int shown = 0;
    // Pooled objects stay in the list while hidden, so the active ones are counted instead of the
    // list's size.
    for (const auto& e : pool->PooledObjects()) shown += e->ActiveSelf();
    EXPECT_EQ(shown, 6);
    EXPECT_TRUE(cloud.floatingText->gameObject()->ActiveSelf());
    EXPECT_EQ(cloud.floatingText->text, "+60");
    Frames(40);  // 0.67 s: still gathering in the cloud around the source
    EXPECT_EQ(hits, 0);
    for (const auto& e : pool->PooledObjects()) {
        if (!e->ActiveSelf()) continue;
        const Vector2 at = ScreenOf(ui::RectOf(e.Get()));
        EXPECT_LE(Vec2::Distance(at, Vector2(100, 100)), 50.5f);
    }
    float bounce = 1.0f;
    // Keeps the last position at which each element was still active, since an element is hidden
    // once it arrives.
    std::map<GameObject*, Vector2> lastSeen;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // The bounce is over by the end of the loop, so its peak has to be caught frame by frame.
        bounce = std::max(bounce, counter->transform()->LocalScale().x);
        for (const auto& e : pool->PooledObjects())
            if (e->ActiveSelf()) lastSeen[e.Get()] = ScreenOf(ui::RectOf(e.Get()));
    }
    // Six elements arrive but the callback runs once.
    EXPECT_EQ(hits, 1);
    EXPECT_GT(bounce, 1.05f);
    // Six entries mean that every element of the burst was seen in flight, so the distance check
    // below covers them all.
    ASSERT_EQ(lastSeen.size(), 6u);
    for (const auto& [e, at] : lastSeen) {  // each was last seen a frame's flight from the counter's centre
        EXPECT_LE(Vec2::Distance(at, Vector2(740, 570)), 60.0f);  // of a 650 px flight
    }
    // The bounce must leave the counter at its original scale, or repeated bursts would make it
    // drift.
    EXPECT_NEAR(counter->transform()->LocalScale().x, 1.0f, 1e-4f);
    shown = 0;
    for (const auto& e : pool->PooledObjects()) shown += e->ActiveSelf();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(cloud.floatingText->gameObject()->ActiveSelf());
    Time::timeScale = 1.0f;
}
