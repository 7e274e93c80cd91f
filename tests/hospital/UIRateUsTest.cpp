#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/texts/RateUsController.h"
#include "hospital/actors/texts/UIRateUs.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/hospital/HudFixture.h"

using namespace hudtest;

namespace {

class UIRateUsTest : public HudFixture {
protected:
    std::filesystem::path dir;
    std::vector<std::string> opened;
    UIRateUs* page = nullptr;
    UIGame* game = nullptr;

    void SetUp() override {
        HudFixture::SetUp();
        dir = std::filesystem::path(::testing::TempDir()) / ("rateus-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
        Application::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });

        GameObject* gameObject = GameObject::Create("UIGame", canvasObject->transform());
        game = gameObject->AddComponent<UIGame>();
        game->joystick = MakeJoystick(gameObject);

        GameObject* root = GameObject::Create("UIRateUs", canvasObject->transform());
        page = root->AddComponent<UIRateUs>();
        page->fadeImage = GameObject::Create("Fade", root->transform())->AddComponent<ui::Image>();
        page->fadeImage->color.a = 0.0f;
        page->panel = ui::RectOf(GameObject::Create("Panel", root->transform()));
        for (int i = 0; i < 5; ++i)
            page->starTransforms.push_back(ui::RectOf(GameObject::Create("Star", page->panel->transform())));
        page->hand = ui::RectOf(GameObject::Create("Hand", page->panel->transform()));
        controller->Initialise();
        UIController::ShowPage<UIGame>();
    }
    void TearDown() override {
        Application::SetUrlHandler(nullptr);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
        HudFixture::TearDown();
    }
    float StarScale(int i) const { return page->starTransforms[i]->transform()->LocalScale().x; }
};

}  // namespace

// Closing leaves the flag unset; rating opens this game's store page and sets it for good.
TEST_F(UIRateUsTest, RatingSetsTheSavedFlagAndClosingDoesNot) {
    const struct {
        const char* name;
        int button;  // 0 close, 1 big close, 2 rate
        bool rated;
    } cases[] = {{"close", 0, false}, {"big close", 1, false}, {"rate", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIController::ShowPage<UIRateUs>();
        Frames(80);
        if (c.button == 0) {
            page->CloseButton();
        } else if (c.button == 1) {
            page->BigCloseButton();
        } else {
            page->RateButton();
        }
        Frames(40);
        EXPECT_FALSE(page->IsPageDisplayed());
        EXPECT_EQ(RateUsController::IsRated(), c.rated);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AppSettings::Current().StorePageFor(Application::identifier()));
    EXPECT_NE(opened[0].find("id="), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsController::RATED_ALREADY_ID), 1);
    PlayerPrefs::Close();  // the flag is on disk: a new run still sees it
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    EXPECT_TRUE(RateUsController::IsRated());
}

// Any stored value counts as rated, a string too.
TEST_F(UIRateUsTest, AnyStoredValueCountsAsRated) {
    EXPECT_FALSE(RateUsController::IsRated());
    PlayerPrefs::SetString(RateUsController::RATED_ALREADY_ID, "no");
    EXPECT_TRUE(RateUsController::IsRated());
}

// Showing stops the joystick's touch, dims the screen, slides the panel up, pops the stars one
// after another and reports the page opened when the hand arrives; hiding slides it away even
// with the game frozen.
TEST_F(UIRateUsTest, ShowAndHideAnimations) {
    int opens = 0, closes = 0;
    auto o = UIController::PageOpened().Add([&](UIPage* p) { opens += p == page; });
    auto c = UIController::PageClosed().Add([&](UIPage* p) { closes += p == page; });
    Press({400, 150});
    ASSERT_TRUE(game->Joystick()->IsJoysticActive());
    UIController::ShowPage<UIRateUs>();
    EXPECT_FALSE(game->Joystick()->IsJoysticActive());
    EXPECT_EQ(page->panel->anchoredPosition, Vector2(0, -1500));
    EXPECT_EQ(page->hand->anchoredPosition, page->DEFAULT_HAND_POSITION);
    EXPECT_EQ(StarScale(0), 0.0f);
    Frames(25);  // 0.42 s: the panel is up, the first star is growing
    EXPECT_EQ(page->panel->anchoredPosition, Vector2(0, 0));
    EXPECT_NEAR(page->fadeImage->color.a, 0.6f, 1e-4f);
    EXPECT_GT(StarScale(0), 0.0f);
    EXPECT_EQ(StarScale(4), 0.0f);
    EXPECT_EQ(opens, 0);
    Frames(12);  // 0.62 s: stars start 0.1 s apart
    EXPECT_GT(StarScale(1), 0.0f);
    EXPECT_EQ(StarScale(3), 0.0f);
    Frames(30);  // 1.12 s: the hand has arrived
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(page->hand->anchoredPosition, page->ACTIVE_HAND_POSITION);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(StarScale(i), 1.0f, 1e-4f);

    Time::timeScale = 0.0f;
    page->CloseButton();
    EXPECT_EQ(page->panel->anchoredPosition, Vector2(0, 0));
    Frames(32);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(page->panel->anchoredPosition, Vector2(0, -2000));
    EXPECT_FALSE(page->gameObject()->ActiveSelf());
    Time::timeScale = 1.0f;
    UIController::PageOpened().Remove(o);
    UIController::PageClosed().Remove(c);
}
