// The level's state machine and its panels: what a win unlocks, that a level ends once, the
// restart and next-level buttons and their ads, the ways in from the city and out to it, and the
// reset button.
#include <gtest/gtest.h>

#include <string>

#include "city/core/GameData.h"
#include "city/core/GlobalEvent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/MenuManager.h"
#include "shooter/flow/ResetData.h"
#include "shooter/flow/ShooterScenes.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

using State = GameManager::GameState;

// Tests read a level's results from `ends` and reach the scene through Menu() and Game(). They
// call these again after every load instead of keeping the pointers, because a load destroys the
// old scene's objects and builds new ones.
class LevelFlow : public ShooterFixture {
protected:
    // Records each end of a level: true for won.
    std::vector<bool> ends;
    engine::Event<bool>::Token endToken = 0;
    void SetUp() override {
        ShooterFixture::SetUp();
        // The subscription belongs to the class and not to a world, so it goes on recording after
        // FreshWorld() has swapped worlds between the cases of a table.
        endToken = GameManager::LevelEnded().Add([this](bool won) { ends.push_back(won); });
    }
    void TearDown() override {
        // The listener holds `this`. Left in place, it would push into a destroyed vector when a
        // later test ends a level.
        GameManager::LevelEnded().Remove(endToken);
        ShooterFixture::TearDown();
    }
    std::string ActiveScene() const { return engine::SceneManager::ActiveSceneName(); }
    MenuManager* Menu() const { return MenuManager::Instance.Get(); }
    bool NextShown() const {
        // Empty entries are skipped. ActiveInHierarchy() counts the parents too, so a button that
        // is switched on inside a closed panel is not taken as shown.
        for (const auto& b : Menu()->butNext) {
            if (b && b->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LevelFlow, WinningTheFrontierLevelUnlocksTheNextAndNothingElseDoes) {
    struct Case {
        int highest, playing, expected;
    };
    // Only a win at the highest open level moves it: 5 while playing 3 stays 5, 5 while playing 5
    // becomes 6, and 1 while playing 1 becomes 2. The feature test unlocks nothing, even with the
    // highest at 1.
    const Case cases[] = {{5, 3, 5}, {5, 5, 6}, {1, GlobalValue::kFeatureTestLevel, 1}, {1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("highest " + std::to_string(c.highest) + ", playing " + std::to_string(c.playing));
        GlobalValue::SetLevelHighest(c.highest);
        MiniLevel();
        // MiniLevel() builds its objects by hand and loads no scene by name, so the test itself
        // has to say which level is being played.
        GlobalValue::levelPlaying = c.playing;
        Game()->PlayGame();
        Game()->FinishGame();
        EXPECT_EQ(GlobalValue::LevelHighest(), c.expected);
        // The default of 0 matches none of the expected values, so a key that was never stored
        // fails here instead of passing by luck.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelHighest", 0), c.expected) << "saved at once";
        FreshWorld();
    }
}

TEST_F(LevelFlow, ALevelEndsOnceWithItsFirstResult) {
    // What happens after the first result changes nothing: the same step's death, a hostage shot
    // on the finish line, a finish after falling.
    struct Case {
        const char* name;
        bool won;
        // Plain function pointers can't capture, so each step gets the fixture as an argument.
        // That also keeps the table usable with a new world for each case.
        void (*first)(LevelFlow&);
        void (*second)(LevelFlow&);
    };
    const Case cases[] = {
        {"finish, then killed", true, [](LevelFlow& t) { t.Game()->FinishGame(); },
         [](LevelFlow& t) { t.Player()->Die(); }},
        {"finish, then a hostage hit", true, [](LevelFlow& t) { t.Game()->FinishGame(); },
         [](LevelFlow& t) {
             // The damage is dealt directly, not by a fired bullet, so the case does not depend on
             // aim or on a bullet's flight time.
             t.Place(content::shooter::kHostageTemplate, {4, 0, 5})->GetComponent<Hostage>()->TakeDamage(
                 1, {0, 0}, nullptr, {4, 1, 5});
         }},
        {"killed, then finish", false, [](LevelFlow& t) { t.Player()->Die(); },
         [](LevelFlow& t) { t.Game()->FinishGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        // Set back for every case, because each won case leaves the highest at 2 while the lost
        // one expects it to be still 1.
        GlobalValue::SetLevelHighest(1);
        MiniLevel();
        GlobalValue::levelPlaying = 1;
        Game()->PlayGame();
        c.first(*this);
        // One frame lets the first result take effect before the second event comes. The two
        // frames after that give a wrong second ending time to show itself.
        Frames(1);
        c.second(*this);
        Frames(2);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0], c.won);
        EXPECT_EQ(Game()->gameState, c.won ? State::Finish : State::GameOver);
        EXPECT_EQ(GlobalValue::LevelHighest(), c.won ? 2 : 1);
        EXPECT_EQ(Count("Game Over"), c.won ? 0 : 1);
        // `sounds` gathers over the whole test, so a "Game Over" left from one case would be
        // counted in the next. `ends` is cleared at the top for the same reason.
        sounds.clear();
        FreshWorld();
    }
}

TEST_F(LevelFlow, NextLevelButtonsShowWhereThereIsALevelToSkipTo) {
    struct Case {
        int highest;
        bool won;
        bool shown;
    };
    // The frontier level's win unlocks before its panel opens; losing it leaves nothing to skip to;
    // losing a level beaten before still lets the player go on.
    const Case cases[] = {{2, true, true}, {2, false, false}, {3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.won ? "won" : "lost") + " with highest " + std::to_string(c.highest));
        GlobalValue::SetLevelHighest(c.highest);
        Load("Level 2");
        Game()->PlayGame();
        if (c.won) {
            Game()->FinishGame();
        } else {
            Game()->GameOver();
        }
        // The panels open some time after the level ends, so the test waits for whichever comes,
        // up to three seconds, before it looks at the buttons.
        ASSERT_TRUE(RunUntil([&] { return Menu()->finish->ActiveSelf() || Menu()->gameOver->ActiveSelf(); }, 3.0f));
        EXPECT_EQ(NextShown(), c.shown);
        EXPECT_FALSE(Menu()->uI->ActiveSelf());
        FreshWorld();
    }
}

// The service as the first scene leaves it, over the stand-in mediation layer.
class LevelAds : public LevelFlow {
protected:
    void SetUp() override {
        LevelFlow::SetUp();
        // This pointer and the Ads object below belong to the current world. FreshWorld() would
        // destroy both, so a test on this fixture must keep one world for all its cases.
        sdk = &world->Get<engine::AdSdk>();
        sdk->settings = engine::AdSdkSettings{};
        // An ad loads in 0.5 s, well within the 60 frames (one second) the test waits, and its
        // close button comes 0.5 s after it opens. The 30 s closeTimeout is longer than any wait
        // here, so it can't be what ends an ad.
        sdk->settings.loadDelay = 0.5f;
        sdk->settings.retryDelay = 0.3f;
        sdk->settings.interstitialLength = 1.0f;
        sdk->settings.closeButtonDelay = 0.5f;
        engine::GameObject::Create("Ads")->AddComponent<Ads>()->closeTimeout = 30.0f;
        activity = Ads::Activity.Add([this](engine::AdKind, const std::string& what) { adLog.push_back(what); });
    }
    void TearDown() override {
        Ads::Activity.Remove(activity);
        LevelFlow::TearDown();
    }
    engine::AdSdk* sdk = nullptr;
    std::vector<std::string> adLog;
    engine::Event<engine::AdKind, const std::string&>::Token activity = 0;
};

TEST_F(LevelAds, RestartAndNextLevelTakeTurnsAskingForAnAd) {
    struct Case {
        const char* name;
        float fill;          // 0: no interstitial is ever ready
        bool viaNextLevel;   // the second press is the next-level button, not restart
        const char* after;   // the scene once the second press is through
    };
    const Case cases[] = {{"restart twice, ad ready", 1.0f, false, "Level 2"},
                          {"restart twice, no ad", 0.0f, false, "Level 2"},
                          {"restart, then next level with an ad", 1.0f, true, "Level 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This flag carries the turn between presses. Starting from false, the first press only
        // sets it to true; the second finds it true, asks for an ad and sets it back to false.
        GameData::showAds = false;
        sdk->settings.fill = c.fill;
        adLog.clear();
        GlobalValue::SetLevelHighest(3);
        Load("Level 2");
        Frames(60);  // the ads load
        // The first press of the run asks for nothing and restarts at once.
        const engine::Ref<GameManager> first(Game());
        Menu()->Restart();
        Frames(2);
        // The scene is "Level 2" both before and after, so its name can't prove a restart. The
        // reference turns false once the old manager is destroyed, and that does.
        EXPECT_FALSE(first) << "reloaded";
        EXPECT_EQ(ActiveScene(), "Level 2");
        EXPECT_TRUE(adLog.empty());
        EXPECT_TRUE(GameData::showAds);
        // The second asks for an interstitial; with one ready the scene changes only once it closed.
        const engine::Ref<GameManager> second(Game());
        if (c.viaNextLevel) {
            Menu()->NextLevel();
        } else {
            Menu()->Restart();
        }
        Frames(2);
        ASSERT_FALSE(adLog.empty());
        EXPECT_EQ(adLog[0], "requested");
        if (c.fill > 0.0f) {
            EXPECT_TRUE(second) << "waits for the ad";
            // RunUntil() steps real frames, so the ad's clock and this wait go on although game
            // time stands still.
            ASSERT_TRUE(RunUntil([&] { return sdk->CloseButtonVisible(); }, 5.0f));
            EXPECT_EQ(engine::Time::timeScale, 0.0f) << "frozen while it shows";
            ASSERT_TRUE(sdk->PressClose());
        }
        // Both halves matter: the old manager must be gone and the new one must be there, since
        // the checks that follow read the new scene.
        ASSERT_TRUE(RunUntil([&] { return Game() && !second; }, 5.0f));
        EXPECT_EQ(ActiveScene(), c.after);
        EXPECT_FALSE(GameData::showAds);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

TEST_F(LevelFlow, NextLevelLeadsOnAndAfterTheLastBackToTheLevelChoice) {
    GlobalValue::SetLevelHighest(6);
    Load("Level 2");
    Menu()->StartNextLevel();
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level 3");
    EXPECT_EQ(GlobalValue::levelPlaying, 3);
    Load(ShooterScenes::LevelScene(ShooterScenes::LastLevel()));
    Game()->PlayGame();
    Game()->FinishGame();
    ASSERT_TRUE(RunUntil([&] { return Menu()->finish->ActiveSelf(); }, 3.0f));
    ASSERT_TRUE(NextShown());
    // Winning the last level still shows the button, but with another label, because it now leads
    // to the menu.
    EXPECT_EQ(Menu()->butNext[1]->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->text,
              "ALL LEVELS");
    Menu()->StartNextLevel();
    Frames(3);
    EXPECT_EQ(ActiveScene(), ShooterScenes::kMenu);
    EXPECT_EQ(GlobalValue::levelPlaying, ShooterScenes::LastLevel()) << "no level that does not exist";
}

TEST_F(LevelFlow, EnteringLevelOneFromTheCityCountsAsLevelOne) {
    // The way home leaves "the feature test" as the level being played; the city's story then
    // loads "Level 1" by name.
    GlobalValue::levelPlaying = GlobalValue::kFeatureTestLevel;
    int started = 0, ended = 0;
    GlobalEvent::startMiniGame.Add([&] { ++started; });
    GlobalEvent::endMiniGame.Add([&] { ++ended; });
    // The start event is raised during the load, so the counters have to be listening before it.
    Load("Level 1");
    EXPECT_EQ(GlobalValue::levelPlaying, 1);
    EXPECT_EQ(Menu()->txtLevels[0]->text, "Level 1");
    EXPECT_EQ(started, 1) << "the banner hides";
    Game()->PlayGame();
    Game()->FinishGame();
    // This win also proves the level number was corrected: a win counted for the feature test
    // would have left the highest at 1.
    EXPECT_EQ(GlobalValue::LevelHighest(), 2);
    // Home: through the city's hub.
    ASSERT_TRUE(engine::SceneRegistry::Exists(ShooterScenes::kCity));
    Menu()->Home();
    Menu()->Home();  // a second press while leaving does nothing
    Frames(3);
    // Either name passes, because within three frames the hub may already have handed over to the
    // city itself.
    EXPECT_TRUE(ActiveScene() == ShooterScenes::kCity || ActiveScene() == "City") << ActiveScene();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(GlobalValue::levelPlaying, GlobalValue::kFeatureTestLevel);
}

TEST_F(LevelFlow, TheProgressBarRunsFromStartToFinish) {
    MiniLevel();
    struct Case {
        float start, finish, x, expected;
    };
    // A track of no length gives 0 instead of a division by zero. Positions before the start or
    // past the finish are held to 0 and 1, and a start other than 0 is subtracted first: (15 - 10)
    // / (20 - 10) = 0.5.
    const Case cases[] = {{0, 0, 5, 0}, {0, 100, -3, 0}, {0, 100, 25, 0.25f}, {0, 100, 140, 1}, {10, 20, 15, 0.5f}};
    auto* menu = engine::GameObject::Create("HUD")->AddComponent<MenuManager>();
    for (const Case& c : cases) {
        menu->startPos = c.start;
        menu->finishPos = c.finish;
        EXPECT_FLOAT_EQ(menu->Progress(c.x), c.expected) << c.start << ".." << c.finish << " at " << c.x;
    }
}

TEST_F(LevelFlow, ResetAsksFirstAndForgetsOnlyTheShootersProgress) {
    GlobalValue::SetLevelHighest(4);
    GlobalValue::SetChooseCharacterID(2);
    // These keys share one store with the shooter's progress, so the reset has to delete its own
    // keys by name and can't clear everything.
    engine::PlayerPrefs::SetInt("player_money", 500);
    engine::PlayerPrefs::SetInt("GDRP", 1);
    engine::PlayerPrefs::SetInt("Cars", 3);
    engine::PlayerPrefs::SetString("Mission3", "1");
    Load(std::string(ShooterScenes::kMenu));
    auto* reset = engine::FindObjectOfType<ResetData>(true);
    ASSERT_NE(reset, nullptr);
    reset->Reset();
    EXPECT_TRUE(reset->confirmPanel->ActiveSelf()) << "asks first";
    EXPECT_EQ(GlobalValue::LevelHighest(), 4);
    reset->CancelReset();
    EXPECT_FALSE(reset->confirmPanel->ActiveSelf());
    EXPECT_EQ(GlobalValue::ChooseCharacterID(), 2);
    reset->Reset();
    reset->ConfirmReset();
    // LevelHighest() also reads 1 when nothing is stored, so only HasKey() can tell a deleted key
    // from one written back as 1.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LevelHighest"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ChooseCharacterID"));
    EXPECT_EQ(GlobalValue::LevelHighest(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player_money"), 500);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDRP"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Cars"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Mission3"), "1");
    Frames(3);
    EXPECT_EQ(ActiveScene(), ShooterScenes::kMenu) << "the menu comes back";
}

}  // namespace
}  // namespace shootertest
